/*
 * Pairs each dialog of the constructor with the Qt window class that shows it, by registering the
 * two types with the question port. Each call names a dialog type from the included headers, then
 * a window class.
 */
#include "shell/qt/dialog_windows.h"

#include "dialogs/qt/accounts_window.h"
#include "dialogs/qt/model_options_window.h"
#include "dialogs/qt/node_params_window.h"
#include "dialogs/qt/node_properties_window.h"
#include "editor/qt/level_params_window.h"
#include "editor/qt/level_prompt_window.h"
#include "editor/qt/link_condition_window.h"
#include "generator/qt/check_window.h"
#include "modelfile/qt/file_op_window.h"
#include "shell/qt/about_window.h"
#include "shell/qt/level_print.h"
#include "shell/qt/options_window.h"
#include "shell/qt/recovery_window.h"

namespace korvald {

void RegisterDialogWindows(TQtQuestionPort& port) {
    // Fourteen registrations, one call for each dialog type.
    port.Register<TCheckDialog, Tcheckf>();
    port.Register<TFileOpDialog, TFileOps>();
    port.Register<TOptionsDialog, TOptionsf>();
    port.Register<TAboutDialog, TAboutForm>();
    port.Register<TLevelPrompt, Tlevf>();
    port.Register<TLinkCondition, TFormif>();
    port.Register<TNodeProperties, Tpropertyf>();
    port.Register<TNodeParams, TParamsf>();
    port.Register<TModBegDialog, TModBegf>();
    port.Register<TModEndDialog, TModEndf>();
    port.Register<TAccountsDialog, Tsendinf>();
    port.Register<TLevelParams, TLevelf>();
    port.Register<TLevelPrint, TPrintPreview>();
    port.Register<TRecoveryDialog, TRecoveryf>();
}

} // namespace korvald
