#pragma once

class QCoreApplication;

namespace korvald {

// Installs Qt's own Russian texts (file dialogs, standard buttons, context menus) on the
// application, whatever the system's language: the program speaks Russian throughout. False
// when the translation is not installed.
bool LoadQtTranslation(QCoreApplication& app);

} // namespace korvald
