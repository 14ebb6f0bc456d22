#pragma once

#include "base/question_port.h"

#include <string>
#include <vector>

namespace korvald {

// The sublevel number prompt of a PAY, RNT or DWN drop: it proposes the next free level and
// takes any number from 10 to 100, so that several owners may share a level, but none that
// would put the owner below itself: its own level or a level above it.
class TLevelPrompt : public TDialog {
public:
    static constexpr int Lowest = 10;
    static constexpr int Highest = 100;

    // `entered` is the number the prompt last took, which it keeps from one drop to the next
    // (0 before the first); `refused` are the levels the owner lies on or below.
    TLevelPrompt(int freeLevel, int& entered, TQuestionPort& port, std::vector<int> refused = {})
        : FreeLevel(freeLevel), Entered(entered), Port(port), Refused(std::move(refused)) {}

    std::string Level; // the edit line, Windows-1251
    // The level the drop takes: the proposed one, or the one OK took.
    int Value = 0;

    void Activate() override;
    // The OK button: takes the number in the edit line; a text that is no integer, or a level
    // the owner lies on or below, is reported and takes nothing. True when the prompt may close.
    bool Ok();
    // The prompt closes, by OK or by its close box, only while the number it took last lies in
    // range.
    bool MayClose() const { return Entered >= Lowest && Entered <= Highest; }

private:
    int FreeLevel;
    int& Entered;
    TQuestionPort& Port;
    std::vector<int> Refused;
};

} // namespace korvald
