/*
 * Paints a push button by hand from a geometry that LayOutIconButton() computes out of the
 * rectangle, the icon size, the caption and the button state. Layout() gathers these inputs afresh
 * on every call, so nothing has to be invalidated when the font, size or state changes. The paint
 * order matters, as later steps draw over earlier ones. Tooltips do not use Qt's toolTip property:
 * event() answers the request itself from the text that SetTipText() stored.
 */
#include "widgets/icon_button.h"

#include "presentation/icon_button_layout.h"
#include "presentation/translations.h"
#include "widgets/pictures.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

namespace nasdock {

namespace {

// Shared by the measuring in Layout() and the drawing in paintEvent(). With different flags the
// caption could wrap differently from the way it was measured and miss its rectangle.
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;

QColor EdgeColourOf(const QPalette &palette, EdgeColour c)
{
    // The Active group is named explicitly, so the edge keeps its colours in an inactive window
    // and on a disabled button.
    switch (c) {
    case EdgeColour::Highlight: return palette.color(QPalette::Active, QPalette::Light);
    case EdgeColour::Light3D: return palette.color(QPalette::Active, QPalette::Midlight);
    case EdgeColour::DarkShadow: return palette.color(QPalette::Active, QPalette::Shadow);
    case EdgeColour::Shadow: return palette.color(QPalette::Active, QPalette::Dark);
    }
    return {};
}

// The icon as a disabled control shows it: grey, light, transparent where the icon is.
QPixmap Greyed(const QPixmap &pixmap)
{
    // Unpremultiplied ARGB lets the loop change colour and alpha of a pixel independently.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes the grey value into the upper half of the range: black (0) becomes 128,
            // white (255) becomes 255. Alpha drops to three quarters, so 255 becomes 191 and 0
            // stays 0.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 4);
        }
    }
    QPixmap greyed = QPixmap::fromImage(image);
    greyed.setDevicePixelRatio(pixmap.devicePixelRatio());
    return greyed;
}

} // namespace

// Qt runs slots in the order of their connection, so this one, made in the constructor, comes
// before those a caller adds later.
IconButton::IconButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAttribute(Qt::WA_Hover, false);
    // A click first takes the keyboard focus, then goes to whoever listens.
    connect(this, &QAbstractButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });
}

IconButton::~IconButton() = default;

void IconButton::SetButtonIcon(int iconId, int /*secondIconId*/)
{
    iconPixmap_ = iconId != 0 ? ProgramPixmap(iconId) : QPixmap();
    update();
}

// The icon's size in the layout: its pixels may be denser than the screen's logical pixels.
QSize IconButton::IconSize() const
{
    // With a pixel ratio of 2, a 48 x 48 pixmap counts as 24 x 24 here.
    return iconPixmap_.deviceIndependentSize().toSize();
}

void IconButton::SetHoverMode(bool on, bool repaint)
{
    hoverMode_ = on;
    if (repaint)
        update();
}

void IconButton::SetTipText(const QString &text, bool activate)
{
    // Only a null string is turned away. An empty one is stored, and event() then shows no tip.
    if (text.isNull())
        return;
    tipText_ = WithoutMnemonic(text);
    tipActive_ = activate;
}

QSize IconButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const QSize text = fm.size(Qt::TextShowMnemonic, this->text());
    // A button without an icon still asks for the room of one, whereas Layout() counts a missing
    // icon as 0 x 0.
    const QSize icon = iconPixmap_.isNull() ? QSize(24, 24) : IconSize();
    const int iconWidth = icon.width();
    const int iconHeight = icon.height();
    // The caption gets half its width again as slack: with a 24 pixel icon and a 40 pixel caption
    // the width is the margin + 24 + 60 + 12.
    return {kIconButtonMarginX + iconWidth + text.width() * 3 / 2 + 12,
            std::max(iconHeight, text.height()) + 2 * kIconButtonMarginY + 4};
}

IconButtonLayout IconButton::Layout() const
{
    const IconButtonState state{isDown(), hasFocus(), isDefault(), !isEnabled()};
    const QFontMetrics fm(font());
    const QString caption = text();
    const QSize iconSize = iconPixmap_.isNull() ? QSize(0, 0) : IconSize();
    // The callback measures the caption at whatever width the layout tries. The height of 0x7FFF
    // is practically unlimited, so only the width makes it wrap.
    return LayOutIconButton(
        rect(), iconSize, static_cast<int>(caption.size()),
        [&](int width) { return fm.boundingRect(QRect(0, 0, width, 0x7FFF), kTextFlags, caption).size(); }, state);
}

void IconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    const IconButtonState state{isDown(), hasFocus(), isDefault(), !isEnabled()};
    const QString caption = text();
    const IconButtonLayout layout = Layout();

    // Face.
    if (layout.blackFrame) {
        painter.setPen(QColor(0, 0, 0));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the
        // -1 to keep it inside the button.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.fillRect(layout.face, pal.color(QPalette::Active, QPalette::Button));

    // Edge.
    if (layout.pressedFrame) {
        painter.setPen(pal.color(QPalette::Active, QPalette::Dark));
        painter.drawRect(layout.face.adjusted(0, 0, -1, -1));
    }
    for (const EdgeLine &line : layout.edge) {
        painter.setPen(EdgeColourOf(pal, line.colour));
        painter.drawLine(line.from, line.to);
    }

    // Icon.
    if (!iconPixmap_.isNull())
        painter.drawPixmap(layout.icon.topLeft(), state.disabled ? Greyed(iconPixmap_) : iconPixmap_);

    // Caption.
    if (!caption.isEmpty()) {
        if (state.disabled) {
            // The light copy goes first, shifted by the emboss offset, so that the dark caption
            // drawn next lies on top of it.
            painter.setPen(pal.color(QPalette::Active, QPalette::Light));
            painter.drawText(layout.caption.translated(layout.embossOffset), kTextFlags, caption);
            painter.setPen(pal.color(QPalette::Active, QPalette::Dark));
        } else {
            painter.setPen(pal.color(QPalette::Active, QPalette::ButtonText));
        }
        painter.drawText(layout.caption, kTextFlags, caption);
    }
}

void IconButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double-click is a press of its own.
    mousePressEvent(event);
}

void IconButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // EnabledChange arrives in both directions; only the change to disabled moves the focus.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        MoveFocusOn();
}

void IconButton::MoveFocusOn()
{
    // The focus chain is a ring, so coming back to this button means that no other control
    // qualified.
    for (QWidget *w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if (w->window() == window() && w != window() && w->isEnabled() && w->isVisible() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (parentWidget() != nullptr)
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

QString IconButton::WrappedTip() const
{
    const QFontMetrics fm(QToolTip::font());
    QStringList lines;
    QString line;
    for (const QString &word : tipText_.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        // A word joins the line while the result fits. A single word wider than the limit is not
        // split; it gets a line of its own, because an empty line accepts any word.
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > kTipMaxWidth) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    // The loop stores a line only when the next one begins, so the last is still pending here.
    lines << line;
    return lines.join(u'\n');
}

bool IconButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (tipActive_ && !tipText_.isEmpty())
            QToolTip::showText(help->globalPos(), WrappedTip(), this, rect());
        else
            QToolTip::hideText();
        // Reporting the event as handled keeps QWidget's own tooltip code from running after this.
        return true;
    }
    return QPushButton::event(event);
}

} // namespace nasdock
