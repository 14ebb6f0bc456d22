/*
 * Runs the operation with the window's Progress when the window activates, keeps the result and
 * reports a failure through the port; the captions are built in Windows-1251.
 */
#include "modelfile/file_op_dialog.h"

#include "base/cp1251.h"

namespace korvald {

void TFileOpDialog::Activate() {
    Result = Operation(Progress);
    if (!Result)
        Port.ShowError(Result.Message);
}

std::string SaveCaption(const std::string& path) {
    return Utf8ToCp1251("Сохранение в файл: " + path);
}

std::string LoadCaption(const std::string& path) {
    return Utf8ToCp1251("Загружается файл: " + path);
}

std::string GenerateCaption() {
    return Utf8ToCp1251("Генерация программного CPP файла");
}

} // namespace korvald
