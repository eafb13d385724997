#include "widgets/colour_scheme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace nasdock {

namespace {

// The contrast a selection's highlight keeps with its text: more than a text needs, for the
// style draws the highlight as a gradient up to a lighter shade.
constexpr double kSelectionContrast = 5.5;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

// `palette` with a selection that reads in each of its groups: a highlight too light (or too dark)
// for its text, as Fusion's light blue under white, is made darker (or lighter) in its hue.
QPalette WithReadableSelection(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        palette.setColor(group, QPalette::Highlight, ReadableOn(palette.color(group, QPalette::Highlight), text, kSelectionContrast));
    }
    return palette;
}

// Fusion for the dark palette. Fusion frames a check box a shade darker than the window, which on
// a dark palette vanishes into a list's background: an unchecked folder of the share tree showed
// no box. This one frames the box in the palette's grey for disabled texts as well.
class DarkFusionStyle : public QProxyStyle {
public:
    DarkFusionStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(option->palette.color(QPalette::Disabled, QPalette::Text));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// Gives a view the application's palette with the active selection colours in its inactive group,
// again whenever the application's palette changes.
class SelectionShown : public QObject {
public:
    explicit SelectionShown(QWidget &view) : QObject(&view) { Apply(view); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            Apply(*static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void Apply(QWidget &view)
    {
        QPalette palette = QApplication::palette(&view);
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        view.setPalette(palette);
    }
};

} // namespace

void KeepSelectionShown(QWidget &view)
{
    view.installEventFilter(new SelectionShown(view));
}

std::optional<ColourScheme> ChosenColourScheme()
{
    const QByteArray chosen = qgetenv("NASDOCK_COLOR_SCHEME").trimmed().toLower();
    if (chosen == "dark")
        return ColourScheme::Dark;
    if (chosen == "light")
        return ColourScheme::Light;
    return std::nullopt;
}

void UseColourScheme(ColourScheme scheme)
{
    // What the program started with, before any scheme of its own.
    static const QPalette started = QApplication::palette();
    static const QString startedStyle = QApplication::style()->name();
    if (scheme == ColourScheme::Dark) {
        QApplication::setStyle(new DarkFusionStyle);
        QApplication::setPalette(WithReadableSelection(DarkPalette()));
    } else {
        if (QApplication::style()->name() != startedStyle)
            QApplication::setStyle(QStyleFactory::create(startedStyle));
        QApplication::setPalette(WithReadableSelection(started));
    }
}

QPalette DarkPalette()
{
    const QColor window(0x2b, 0x2e, 0x33);
    const QColor base(0x1e, 0x20, 0x24);
    const QColor text(0xe8, 0xea, 0xed);
    const QColor highlight(0x2f, 0x65, 0xb8);
    const QColor disabledText(0x9a, 0x9d, 0xa3);
    QPalette palette(text, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x29, 0x2e));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x35, 0x39, 0x3f));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x8a, 0x80));
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4f, 0x57));
    palette.setColor(QPalette::Midlight, QColor(0x3d, 0x42, 0x49));
    palette.setColor(QPalette::Mid, QColor(0x26, 0x29, 0x2e));
    palette.setColor(QPalette::Dark, QColor(0x1a, 0x1c, 0x1f));
    palette.setColor(QPalette::Shadow, QColor(0x0c, 0x0d, 0x0f));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    palette.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
    palette.setColor(QPalette::ToolTipBase, QColor(0x33, 0x37, 0x3d));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x3d, 0x42, 0x49));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    return palette;
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &colour, const QColor &background, double contrast)
{
    if (ContrastRatio(colour, background) >= contrast)
        return colour;
    QColor readable = colour.toHsl();
    const bool lighter = Luminance(background) < 0.18;
    for (int step = 0; step < 100 && ContrastRatio(readable, background) < contrast; ++step) {
        const int lightness = std::clamp(readable.lightness() + (lighter ? 5 : -5), 0, 255);
        readable.setHsl(readable.hslHue(), readable.hslSaturation(), lightness);
    }
    return readable.toRgb();
}

} // namespace nasdock
