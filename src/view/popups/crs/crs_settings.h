/// The process-wide switch of the CRS dialogs' advanced controls. Their settings are in view/popups/popup_settings.h.
#pragma once

/// The command line's "advanced-crs-mode": the import dialogs then offer the list of operations in place of the
/// automatic choice. Set it before the first dialog opens.
void setAdvancedCrsMode(bool on);
bool isAdvancedCrsMode();
