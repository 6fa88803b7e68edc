/*
 * Hands out the installed dialog or a do-nothing stand-by, so callers need no null check.
 */
#include "GameLogic/Player/WaitingDialog.h"

namespace {

WaitingDialog* g_installed = nullptr;

} // namespace

WaitingDialog& WaitingDialog::get()
{
    static WaitingDialog nothing;
    return g_installed ? *g_installed : nothing;
}

void WaitingDialog::install(WaitingDialog* dialog)
{
    g_installed = dialog;
}
