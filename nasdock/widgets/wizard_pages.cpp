#include "widgets/wizard_pages.h"

#include "discovery/device_list_state.h"
#include "presentation/dialog_units.h"
#include "presentation/wizard_template.h"
#include "widgets/accessible.h"
#include "widgets/colour_scheme.h"
#include "widgets/dialog_font.h"
#include "widgets/drop_list_ctrl.h"
#include "widgets/icon_button.h"
#include "widgets/pictures.h"
#include "widgets/share_tree_ctrl.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QEvent>
#include <QProgressBar>

namespace nasdock {

namespace {

// The banner: its picture in the user-interface language, in its dark variant while the palette
// is dark (a desktop that changes to a dark theme while the window is open changes it too).
class Banner : public QLabel {
public:
    Banner(QWidget *parent, const QString &language) : QLabel(parent), language_(language) { ShowPicture(); }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            ShowPicture();
    }

private:
    void ShowPicture() { setPixmap(ProgramPixmap(152, language_, palette())); }

    QString language_;
};

} // namespace

WizardPages::WizardPages(QDialog &window, const QString &language, NetworkShares &shares, DeviceRegistry &registry,
                         ShareTreeHost &treeHost)
{
    const DialogBaseUnits base = BaseUnitsOf(window.font());
    const WizardTemplate layout = WizardTemplateFor(language);
    auto place = [&](QWidget *widget, const QRect &units) { widget->setGeometry(DialogUnitsToPixels(units, base)); };
    window.setFixedSize(DialogUnitsToPixels(layout.size, base));

    banner = new Banner(&window, language);
    banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    banner->setScaledContents(true);
    //% "Corvantis Quorvale"
    banner->setAccessibleName(qtTrId("57344"));
    place(banner, layout.banner);

    statusText = new QLabel(&window);
    statusText->setWordWrap(true);
    statusText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(statusText, layout.statusText);

    deviceList = new DropListCtrl(&window);
    //% "Devices"
    //: what the device list is called for a screen reader
    deviceList->setAccessibleName(qtTrId("a11y.devices"));
    place(deviceList, layout.list);
    BuildDeviceList();
    // In the list's empty area, at its foot (the list shows only its "not found" row then).
    auto *offers = new QWidget(&window);
    auto *offersLayout = new QHBoxLayout(offers);
    offersLayout->setContentsMargins(0, 0, 0, 0);
    //% "&Add by Address..."
    addressButton = new QPushButton(qtTrId("address.menu"), offers);
    //% "Wh&y?"
    whyButton = new QPushButton(qtTrId("address.why"), offers);
    offersLayout->addWidget(addressButton);
    offersLayout->addWidget(whyButton);
    offersLayout->addStretch();
    const QRect listRect = deviceList->geometry();
    const int margin = deviceList->frameWidth() + 6;
    const int height = offersLayout->sizeHint().height();
    offers->setGeometry(listRect.left() + margin, listRect.bottom() - margin - height + 1,
                        listRect.width() - 2 * margin, height);
    offers->hide();

    // The share tree shares the list's rectangle; exactly one of the two is shown.
    shareTree = new ShareTreeCtrl(shares, registry, treeHost, &window);
    //% "Shared folders"
    //: what the share tree is called for a screen reader
    shareTree->setAccessibleName(qtTrId("a11y.shares"));
    place(shareTree, layout.list);
    shareTree->hide();

    progress = new QProgressBar(&window);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(false);
    //% "Activity"
    //: what the busy bar of the main window is called for a screen reader
    progress->setAccessibleName(qtTrId("a11y.activity"));
    place(progress, layout.progress);

    auto makeButton = [&](const QString &caption, int icon, const QString &tip, const QRect &units) {
        auto *button = new IconButton(caption, &window);
        button->SetButtonIcon(icon);
        button->SetHoverMode(false, false);
        button->SetTipText(tip, true);
        place(button, units);
        return button;
    };
    //% "&Refresh"
    refresh = makeButton(qtTrId("dlg102.refresh"), kIconRefresh,
                         //% "Rescan for any Corvantis drives and shared folders..."
                         qtTrId("24"), layout.refresh);

    auto *separator = new QFrame(&window);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    SetAccessibleRole(*separator, QAccessible::Separator);
    place(separator, layout.separator);

    //% "&Help"
    help = makeButton(qtTrId("dlg102.help"), kIconHelp,
                      //% "Get help information or troubleshooting tips..."
                      qtTrId("23"), layout.help);
    //% "&Back"
    back = makeButton(qtTrId("dlg102.back"), kIconBack,
                      //% "Back"
                      qtTrId("30"), layout.back);
    back->setEnabled(false);
    back->hide();
    next = makeButton(qtTrId("dlg102.next"), kIconNext, qtTrId("57347"), layout.next);
    cancel = makeButton(qtTrId("dlg102.cancel"), kIconCancel,
                        //% "Close Quorvale(tm)"
                        qtTrId("21"), layout.cancel);
    cancel->setDefault(true);
}

void WizardPages::BuildDeviceList()
{
    deviceList->setColumnCount(3);
    //% "Device Name"
    const QString nameHeader = qtTrId("12");
    //% "IP Address"
    const QString addressHeader = qtTrId("13");
    //% "MAC Address"
    const QString macHeader = qtTrId("57358");
    deviceList->setHeaderLabels({nameHeader, addressHeader, macHeader});
    deviceList->setRootIsDecorated(false);
    deviceList->setItemsExpandable(false);
    deviceList->setUniformRowHeights(true);
    deviceList->setAllColumnsShowFocus(true);
    deviceList->setSelectionMode(QAbstractItemView::SingleSelection);
    deviceList->setSelectionBehavior(QAbstractItemView::SelectRows);
    deviceList->setIconSize(QSize(16, 16));
    deviceList->header()->setSectionsClickable(false);
    deviceList->header()->setSectionsMovable(false);
    deviceList->header()->setStretchLastSection(false);
    const auto widths = DeviceColumnWidths(deviceList->width() - 2 * deviceList->frameWidth());
    for (int column = 0; column < 3; ++column)
        deviceList->setColumnWidth(column, widths[size_t(column)]);
    KeepSelectionShown(*deviceList);
}

IconButton *WizardPages::Button(MainWizardControl control) const
{
    switch (control) {
    case MainWizardControl::IDC_OK: return cancel;
    case MainWizardControl::IDC_REFRESH: return refresh;
    case MainWizardControl::IDC_HELP: return help;
    case MainWizardControl::IDC_BACK: return back;
    case MainWizardControl::IDC_NEXT: return next;
    }
    return nullptr;
}

void WizardPages::Render(const WizardScreen &screen)
{
    const bool list = screen.deviceListStep;
    const bool wasList = !deviceList->isHidden();
    deviceList->setEnabled(list);
    deviceList->setVisible(list);
    shareTree->setEnabled(!list);
    shareTree->setVisible(!list);
    shareTree->SetCheckBoxes(screen.treeCheckBoxes);
    back->setEnabled(!list);
    back->setVisible(!list);
    statusText->setText(screen.statusText);
    // The step's instructions describe the list or tree it is about: a screen reader reads them
    // when that control gets the focus, and hears of each change.
    deviceList->setAccessibleDescription(screen.statusText);
    shareTree->setAccessibleDescription(screen.statusText);
    addressButton->parentWidget()->setVisible(list && screen.offerAddress);
    next->setText(screen.nextCaption);
    next->SetButtonIcon(screen.nextIcon);
    next->SetTipText(screen.nextTip, true);
    cancel->setText(screen.cancelCaption);
    // A new step gives the keyboard focus to its list or tree, where the keys go on from there.
    if (wasList != list && deviceList->window()->isActiveWindow())
        (list ? static_cast<QWidget *>(deviceList) : shareTree)->setFocus(Qt::OtherFocusReason);
}

void WizardPages::ShowDeviceRows(const std::vector<DeviceRow> &rows, int selectedRow)
{
    deviceList->clear();
    for (const DeviceRow &row : rows) {
        auto *item = new QTreeWidgetItem(deviceList, {row.name, row.ip, row.mac});
        const QPixmap image = DeviceImage(row.image);
        item->setIcon(0, row.away ? QIcon(QIcon(image).pixmap(image.deviceIndependentSize().toSize(),
                                                              image.devicePixelRatio(), QIcon::Disabled))
                                   : QIcon(image));
        if (row.away) {
            // Greyed, but still selectable: its menu offers Wake Up. The grey of a disabled text,
            // made dark (or light) enough to read on the list.
            const QPalette &palette = deviceList->palette();
            const QBrush grey(ReadableOn(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Base)));
            for (int column = 0; column < 3; ++column) {
                item->setForeground(column, grey);
                item->setToolTip(column, row.tip);
            }
        }
    }
    if (QTreeWidgetItem *item = selectedRow >= 0 ? deviceList->topLevelItem(selectedRow) : nullptr)
        deviceList->setCurrentItem(item);
    else
        deviceList->clearSelection();
}

void WizardPages::SetProgress(int position)
{
    progress->setValue(position);
}

} // namespace nasdock
