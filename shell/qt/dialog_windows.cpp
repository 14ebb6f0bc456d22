#include "shell/qt/dialog_windows.h"

#include "dialogs/qt/modbegu.h"
#include "dialogs/qt/paramsu.h"
#include "dialogs/qt/propertyu.h"
#include "dialogs/qt/sendinfu.h"
#include "editor/qt/ifu.h"
#include "editor/qt/levelu.h"
#include "editor/qt/lu.h"
#include "generator/qt/checku.h"
#include "modelfile/qt/fileops.h"
#include "shell/qt/about.h"
#include "shell/qt/optionsu.h"

namespace korvald {

void RegisterDialogWindows(TQtQuestionPort& port) {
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
}

} // namespace korvald
