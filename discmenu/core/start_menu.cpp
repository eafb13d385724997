/*
 * Lays out the menu in dialog units, converts them to pixels and turns pointer positions or entry
 * ids into a row's MenuAction. MouseMove, Click and StepHot share the hot flags: a click on a
 * row's text counts only if an earlier call left that row hot, while its arrow acts at once. Rows
 * ties each text to its arrow and action, and both Click and Choose look actions up there.
 */
#include "core/start_menu.h"

namespace discmenu {

namespace {

int Scaled(int units, int base, int divisor)
{
    // Adding half the divisor rounds to the nearest pixel for non-negative units: 57 * 6 / 4 =
    // 85.5 becomes 86.
    return (units * base + divisor / 2) / divisor;
}

QRect ArrowUnits(int id)
{
    if (id == kArrowWizard)
        return {39, 183, 8, 7};
    if (id == kArrowConfig)
        return {39, 204, 8, 7};
    return {39, 82 + 21 * (id - kArrowInstall), 8, 7};
}

// Within the control's window rectangle, its edges included (the far ones too).
bool Under(int id, QPoint at)
{
    const QRect r = ControlRect(id);
    return at.x() >= r.left() && at.x() <= r.left() + r.width() && at.y() >= r.top() && at.y() <= r.top() + r.height();
}

} // namespace

QRect UnitsToPixels(const QRect &units)
{
    // Edges are scaled rather than sizes, so rectangles that share an edge still meet. The same 13
    // units of height give 21 pixels at y 80 (130 to 151) but 22 at y 143 (232 to 254).
    const int left = Scaled(units.x(), 6, 4);
    const int top = Scaled(units.y(), 13, 8);
    const int right = Scaled(units.x() + units.width(), 6, 4);
    const int bottom = Scaled(units.y() + units.height(), 13, 8);
    return {left, top, right - left, bottom - top};
}

QSize WindowPixels()
{
    return UnitsToPixels(QRect(QPoint(0, 0), kWindowUnits)).size();
}

QRect ControlRect(int id)
{
    if (id >= kInstall && id <= kQuit)
        return UnitsToPixels({57, 80 + 21 * (id - kInstall), 228, 13});
    if (id == kHiddenWizard)
        return UnitsToPixels({57, 181, 228, 13});
    if (id == kHiddenConfig)
        return UnitsToPixels({57, 202, 228, 13});
    if (id == kMessageLine)
        return UnitsToPixels({57, 220, 204, 20});
    if (id == kArrowWizard || id == kArrowConfig || (id >= kArrowInstall && id < kArrowInstall + 5))
        return QRect(UnitsToPixels(ArrowUnits(id)).topLeft(), kArrowPixels);
    return {};
}

StartMenu::StartMenu(QString languageFolder) : languageFolder_(std::move(languageFolder)) {}

bool StartMenu::IsHot(int textId) const
{
    return textId >= kHiddenWizard && textId <= kQuit && hot_[size_t(textId - kHiddenWizard)];
}

bool &StartMenu::Hot(int textId)
{
    // Unlike IsHot this has no range check: textId must lie between kHiddenWizard and kQuit.
    return hot_[size_t(textId - kHiddenWizard)];
}

bool StartMenu::MouseMove(QPoint at)
{
    for (int id = kInstall; id <= kQuit; ++id) {
        const bool under = Under(id, at);
        if (under != Hot(id)) {
            // One flag flips per call, so a jump straight from one row to another takes two calls
            // to settle.
            Hot(id) = under;
            return true;
        }
    }
    return false;
}

std::vector<StartMenu::Row> StartMenu::Rows() const
{
    const QString guide = QStringLiteral("Quorvale/%1/%2").arg(languageFolder_);
    return {
        {kHiddenWizard, kArrowWizard, {MenuAction::Run, QStringLiteral("Wizard/DevSetup")}},
        {kHiddenConfig, kArrowConfig, {MenuAction::Run, QStringLiteral("Quorvale/ApplConfig")}},
        {kInstall, kArrowInstall, {MenuAction::Run, QStringLiteral("Quorvale/setup")}},
        {kQuickGuide, kArrowInstall + 1, {MenuAction::View, guide.arg(QStringLiteral("Startguide.pdf"))}},
        {kUserManual, kArrowInstall + 2, {MenuAction::View, guide.arg(QStringLiteral("Userbook.pdf"))}},
        {kInstallReader, kArrowInstall + 3, {MenuAction::Run, QStringLiteral("Acrobat/setup")}},
        {kQuit, kArrowInstall + 4, {MenuAction::Close, {}}},
    };
}

std::optional<MenuAction> StartMenu::Click(QPoint at)
{
    for (const Row &row : Rows()) {
        const bool onText = Under(row.text, at);
        const bool wasHot = Hot(row.text);
        // The old flag is read before this replaces it. MouseMove skips the hidden rows, so a
        // first click on such a text only makes it hot and a second one returns its action.
        Hot(row.text) = onText;
        if ((onText && wasHot) || Under(row.arrow, at))
            return row.action;
    }
    return std::nullopt;
}

int StartMenu::HotEntry() const
{
    for (int id = kInstall; id <= kQuit; ++id) {
        if (IsHot(id))
            return id;
    }
    return 0;
}

int StartMenu::StepHot(int step)
{
    constexpr int count = kQuit - kInstall + 1;
    const int from = HotEntry();
    // % keeps the sign: a step of -1 from kInstall gives -1, and adding count before the second %
    // wraps it to kQuit.
    const int to = from == 0 ? (step > 0 ? kInstall : kQuit) : kInstall + ((from - kInstall + step) % count + count) % count;
    for (int id = kHiddenWizard; id <= kQuit; ++id)
        Hot(id) = id == to;
    return to;
}

std::optional<MenuAction> StartMenu::Choose(int textId) const
{
    for (const Row &row : Rows()) {
        if (row.text == textId)
            return row.action;
    }
    return std::nullopt;
}

} // namespace discmenu
