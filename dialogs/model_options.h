#pragma once

#include "base/question_port.h"
#include "base/typed_texts.h"

#include <array>
#include <string>

namespace korvald {

class TDocument;

// The items of the two choice-only lists of the start dialog.
inline constexpr std::array<const char*, 3> SpaceItems = {"none", "geo", "dcr"};
inline constexpr std::array<const char*, 7> PrecisionItems = {"none", "1", "2", "3", "4", "5", "6"};
// The items of the end dialog's editable "Перевод страницы:" box.
inline constexpr std::array<const char*, 2> PageFeedItems = {"none", "page"};

// A field of the start or end options under the caption its dialog shows it with (UTF-8).
struct TOptionCaption {
    int Field; // the position in ModBegOptions or ModEndOptions
    const char* Caption;
};

// The start dialog shows the node count and the model's name, then these fields of the start
// options, then the two model texts; the end dialog shows these fields of the end options.
inline constexpr const char* ModBegNodesCaption = "Узлы:";
inline constexpr const char* ModBegNameCaption = "Название:";
inline constexpr std::array<TOptionCaption, 6> ModBegFieldCaptions = {{{3, "Время:"},
                                                                       {4, "ПСЧ:"},
                                                                       {5, "Пространство:"},
                                                                       {6, "Задержка:"},
                                                                       {8, "Поток:"},
                                                                       {9, "Точность:"}}};
inline constexpr const char* ModelForwardCaption = "Начальный C++ текст:";
inline constexpr const char* ModelBeginCaption = "C++ текст (инициализация ресурсов):";
inline constexpr std::array<TOptionCaption, 3> ModEndFieldCaptions = {
    {{1, "Выходной файл:"}, {3, "Строк в странице:"}, {4, "Перевод страницы:"}}};

// The model start dialog ("ModBeg") without its widgets: the model name, the arguments of the
// model start call and the two model texts (Windows-1251; a text box holds its lines joined by
// '\n').
class TModBegDialog : public TDialog {
public:
    TModBegDialog(TDocument& document, TQuestionPort& port) : Doc(document), Port(port) {}

    std::string Nodes; // "Узлы:", TopNumber - 1
    std::string Name;
    std::string Time;   // field 3
    std::string Random; // field 4, "ПСЧ:"
    int Space = -1;     // field 5: the item chosen, -1 for none
    std::string Delay;  // field 6
    std::string Flow;   // field 8
    int Precision = -1; // field 9: the item chosen, -1 for none
    std::string Forward;
    std::string Begin;
    // What the window handed over into the text fields as the user typed it.
    TTypedTexts Typed;

    void Activate() override;
    // Stores every field; false, with nothing stored, when the model file could not hold one of
    // them (the user is told which).
    bool Ok();

private:
    TDocument& Doc;
    TQuestionPort& Port;
};

// The model end dialog ("ModEnd"): the arguments of the model end call.
class TModEndDialog : public TDialog {
public:
    TModEndDialog(TDocument& document, TQuestionPort& port) : Doc(document), Port(port) {}

    std::string OutputFile; // field 1
    std::string PageLines;  // field 3, "Строк в странице:"
    std::string PageFeed;   // field 4: what the editable box holds
    // What the window handed over into OutputFile and PageLines as the user typed it; the page
    // feed is stored as one of its items, never as typed.
    TTypedTexts Typed;

    void Activate() override;
    // Field 2 always becomes "1"; any page feed but "none" is "page".
    bool Ok();

private:
    TDocument& Doc;
    TQuestionPort& Port;
};

} // namespace korvald
