#pragma once

// IconButton: the wizard's push buttons, drawn by ourselves in the classic raised look with a
// 24 x 24 icon left of the caption (geometry in icon_button_layout.h). A black frame marks the
// focused and the default button; a disabled button shows its icon greyed and its caption
// embossed. A double-click counts as a second press, and disabling the button moves the keyboard
// focus on to the next control in the window's tab order.

#include "presentation/icon_button_layout.h"

#include <QPushButton>

namespace nasdock {

class IconButton : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IconButton)

public:
    explicit IconButton(const QString &caption, QWidget *parent = nullptr);
    ~IconButton() override;

    // Icon by picture id, drawn at its own size; 0 clears it. There is no second icon, any
    // `secondIconId` is accepted and ignored.
    void SetButtonIcon(int iconId, int secondIconId = 0);
    // The button does not track the mouse in either mode; the mode is kept for its callers.
    void SetHoverMode(bool on, bool repaint);
    // Tooltip text, at most 400 pixels wide, shown without a mnemonic marker; a null text changes
    // nothing.
    void SetTipText(const QString &text, bool activate);

    bool HoverMode() const { return hoverMode_; }
    QString TipText() const { return tipText_; }
    bool TipActive() const { return tipActive_; }

    static constexpr int kTipMaxWidth = 400;

    QSize sizeHint() const override;
    // Where the icon and the caption go at the button's present size, font and state.
    IconButtonLayout Layout() const;
    // The icon as the button draws it, at the screen's pixel density.
    const QPixmap &IconPixmap() const { return iconPixmap_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    QSize IconSize() const;
    void MoveFocusOn();
    QString WrappedTip() const;

    QPixmap iconPixmap_;
    bool hoverMode_ = false;
    QString tipText_;
    bool tipActive_ = false;
};

} // namespace nasdock
