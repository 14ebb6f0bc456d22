#pragma once

#include <string>

namespace korvald {
class TForm1;
}

namespace korvald::bench {

// Opens `model` as a model named on the command line is opened, the file operation window's OK
// pressed as soon as it is offered, and waits until the level window shows the loaded level
// drawn; false when it never did.
bool OpenModel(TForm1& form, const std::string& model);

} // namespace korvald::bench
