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
    port.Register<TCheckDialog>(ShowCheckWindow);
    port.Register<TFileOpDialog>(ShowFileOpsWindow);
    port.Register<TOptionsDialog>(ShowOptionsWindow);
    port.Register<TAboutDialog>(ShowAboutWindow);
    port.Register<TLevelPrompt>(ShowLevelPrompt);
    port.Register<TLinkCondition>(ShowLinkCondition);
    port.Register<TNodeProperties>(ShowPropertyWindow);
    port.Register<TNodeParams>(ShowParamsWindow);
    port.Register<TModBegDialog>(ShowModBegWindow);
    port.Register<TModEndDialog>(ShowModEndWindow);
    port.Register<TAccountsDialog>(ShowAccountsWindow);
    port.Register<TLevelParams>(ShowLevelParams);
}

} // namespace korvald
