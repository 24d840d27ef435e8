#include "StartUp.h"

#include "Controls.h"
#include "frmAgree.h"

void RunStartUp() {
    Runtime::get().dispatch([] {
        auto *gate = LoadWindow<frmAgree>();
        if (Runtime::get().isLoaded(gate)) {
            gate->showMaximized();
            gate->activateWindow();
            gate->Text1->setFocus();
        }
    });
}
