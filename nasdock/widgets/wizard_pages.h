#pragma once

// The main window's controls as its dialog template places them: the banner, the status text,
// the device list and the share tree in one rectangle (one of them shown), the progress bar and
// the five buttons. They show what the wizard's logic renders (WizardScreen); the window wires
// what they do.

#include "app/wizard_view.h"

#include <QString>

#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QProgressBar;

namespace nasdock {

class DeviceRegistry;
class DropListCtrl;
class IconButton;
class NetworkShares;
class ShareTreeCtrl;
class ShareTreeHost;

// Control ids of the main window's dialog template.
enum class MainWizardControl : int {
    IDC_OK = 1,
    IDC_REFRESH = 1023,
    IDC_HELP = 1025,
    IDC_BACK = 1032,
    IDC_NEXT = 1034,
};

class WizardPages {
public:
    // Builds the controls on window for the template of language (its banner too) and gives the
    // window its fixed size.
    WizardPages(QDialog &window, const QString &language, NetworkShares &shares, DeviceRegistry &registry,
                ShareTreeHost &treeHost);
    WizardPages(const WizardPages &) = delete;
    WizardPages &operator=(const WizardPages &) = delete;

    void Render(const WizardScreen &screen);
    void ShowDeviceRows(const std::vector<DeviceRow> &rows, int selectedRow);
    void SetProgress(int position);

    // The button of a control id; null for another id.
    IconButton *Button(MainWizardControl control) const;

    QLabel *banner = nullptr;
    QLabel *statusText = nullptr;
    DropListCtrl *deviceList = nullptr;
    // Under the list when nothing is found: "Add by Address..." and "Why?".
    QPushButton *addressButton = nullptr;
    QPushButton *whyButton = nullptr;
    ShareTreeCtrl *shareTree = nullptr;
    QProgressBar *progress = nullptr;
    IconButton *refresh = nullptr;
    IconButton *help = nullptr;
    IconButton *back = nullptr;
    IconButton *next = nullptr;
    IconButton *cancel = nullptr;

private:
    void BuildDeviceList();
};

} // namespace nasdock
