// The copy progress dialog's behaviour on a clock of the test's own: the status line, the bar's
// steps, the close request of a drop's end, Cancel and the title bar's close, and what each does
// to the values the drops share.

#include "app/copy_progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace nasdock {
namespace {

// The dialog's window as a record, with its one timer on a clock that runs when the test says.
class ClockedDialog final : public CopyProgressView {
public:
    // logic is the first member, so it is constructed before the clock fields and the vectors. Its
    // constructor may keep the reference to this view, but a call through it at that point would
    // reach members that do not exist yet.
    explicit ClockedDialog(CopyProgressValues &values) : logic(values, *this) {}

    void ShowStatusText(const QString &text) override { statusTexts.push_back(text); }
    void ShowAmountText(const QString &text) override { amountTexts.push_back(text); }
    void SetBarPosition(int position) override { bars.push_back(position); }
    void PlayAnimation() override { animation = true; }
    void CloseAnimation() override { animation = false; }
    void StartTimer(int milliseconds) override
    {
        period = milliseconds;
        nextTick = now + milliseconds;
    }
    // A period of 0 means no timer. It also ends the loop in Advance when a tick kills the timer
    // halfway through a wait.
    void KillTimer() override { period = 0; }
    void EndDialog() override { endedAt = now; }

    // Lets milliseconds pass, ticking the timer whenever it falls due.
    void Advance(int milliseconds)
    {
        const int until = now + milliseconds;
        // The clock stands at the due time while Tick runs, so endedAt gets the tick's time and
        // not the end of the wait. nextTick moves on before Tick, so a timer restarted inside it
        // keeps its new due time. From 0 with a period of 1000, Advance(2500) ticks at 1000 and
        // 2000 and stops at 2500; Advance(1000) then ticks at 3000.
        while (period > 0 && nextTick <= until) {
            now = nextTick;
            nextTick += period;
            logic.Tick();
        }
        now = until;
    }

    CopyProgressDlg logic;
    int now = 0;
    int period = 0;
    int nextTick = 0;
    int endedAt = -1;
    bool animation = false;
    std::vector<QString> statusTexts;
    std::vector<QString> amountTexts;
    std::vector<int> bars;
};

// The shared values as an earlier drop or dialog may have left them, set before the script runs.
struct Values {
    bool closeRequest = false;
    bool cancelled = false;
    int ticks = 0;
};

struct Expected {
    int endedAt;           // -1: still open
    std::vector<int> bars; // in the order shown
    QString lastStatus;    // the last status line shown
    bool cancelled;
    bool closeRequest;
    // The running count left in the shared values, ten more for each tick that moves the bar. The
    // bar shows the count before the step, so one tick from 0 shows 0 and leaves 10.
    int ticks;
    bool animation;
};

// Steps: "open", "wait MS", "status TEXT", "request" (a drop ends), "cancel", "close" (title bar).
void RunScript(CopyProgressValues &values, ClockedDialog &dialog, const std::string &script)
{
    std::istringstream steps(script);
    std::string step;
    while (std::getline(steps, step, ';')) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        if (verb == "open") {
            dialog.logic.Open();
        } else if (verb == "wait") {
            int ms = 0;
            words >> ms;
            dialog.Advance(ms);
        } else if (verb == "status") {
            std::string text;
            // Reads a single word, so a status text in a script cannot contain spaces.
            words >> text;
            values.SetCopyStatusText(QString::fromStdString(text));
        } else if (verb == "request") {
            // Sets the flag and nothing else; an open dialog notices it at its next tick.
            values.progressCloseRequest = true;
        } else if (verb == "cancel") {
            dialog.logic.Cancel();
        } else if (verb == "close") {
            dialog.logic.Close();
        } else {
            // FAIL returns from this function alone, so the rest of the script is skipped but the
            // caller's checks still run.
            FAIL() << "unknown step " << verb;
        }
    }
}

TEST(CopyProgressDlg, Transitions)
{
    struct Case {
        const char *what;
        Values before;
        std::string script;
        Expected after;
    };
    // From a count of 80, three ticks show 80, 90 and 0 and leave 110: the bar wraps at 100, the
    // count does not. A close by request leaves the animation playing, while Cancel stops it. A
    // request that closes the dialog is used up, but one made after the end stays set, and a
    // Cancel after the end no longer marks the drop as cancelled.
    const std::vector<Case> cases{
        {"a drop goes on: the bar steps once a second, the status line follows at the next tick",
         {false, true, 0},
         "status a; open; wait 2500; status b; wait 1000",
         {-1, {0, 10, 20}, u"b"_qs, false, false, 30, true}},
        {"the drop's end closes the dialog at the next tick, copyCancelled untouched",
         {false, false, 0},
         "status a; open; wait 1500; request; wait 2000",
         {2000, {0}, u"a"_qs, false, false, 10, true}},
        {"the bar goes on from where the last dialog left it",
         {false, false, 80},
         "open; wait 3000",
         {-1, {80, 90, 0}, QString(), false, false, 110, true}},
        {"a close request left from before closes the dialog as it opens, as Cancel does",
         {true, false, 40},
         "status a; open; wait 3000",
         {0, {}, u"a"_qs, true, false, 40, false}},
        {"Cancel ends the dialog at once and abandons the drop",
         {false, false, 0},
         "open; wait 1500; cancel; wait 2000",
         {1500, {0}, QString(), true, false, 10, false}},
        {"the title bar's close is Cancel and drops a pending close request",
         {false, false, 0},
         "open; wait 500; request; close; wait 2000",
         {500, {}, QString(), true, false, 0, false}},
        {"after its end the dialog does nothing more; a request stays for the next one",
         {false, false, 0},
         "open; wait 1000; request; wait 1000; cancel; request; close",
         {2000, {0}, QString(), false, true, 10, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CopyProgressValues values;
        values.progressCloseRequest = c.before.closeRequest;
        values.copyCancelled = c.before.cancelled;
        values.progressTicks = c.before.ticks;
        // Marks a dialog as running, since the script opens it directly without
        // TakeProgressDialog. The end of the dialog has to clear this again, which is checked
        // below.
        values.progressThread = true;
        ClockedDialog dialog(values);
        RunScript(values, dialog, c.script);

        EXPECT_EQ(dialog.endedAt, c.after.endedAt);
        EXPECT_EQ(dialog.logic.ended(), c.after.endedAt >= 0);
        EXPECT_EQ(values.progressThread, c.after.endedAt < 0);
        if (c.after.endedAt >= 0)
            EXPECT_EQ(dialog.period, 0) << "the timer runs on after the end";
        EXPECT_EQ(dialog.bars, c.after.bars);
        EXPECT_EQ(dialog.statusTexts.empty() ? QString() : dialog.statusTexts.back(), c.after.lastStatus);
        // The flags are atomics, which cannot be copied; load() gives the comparison a plain bool.
        EXPECT_EQ(values.copyCancelled.load(), c.after.cancelled);
        EXPECT_EQ(values.progressCloseRequest.load(), c.after.closeRequest);
        EXPECT_EQ(values.progressTicks, c.after.ticks);
        EXPECT_EQ(dialog.animation, c.after.animation);
    }
}

TEST(CopyProgressDlg, TimerPeriodIsOneSecond)
{
    CopyProgressValues values;
    ClockedDialog dialog(values);
    dialog.logic.Open();
    // period starts at 0 in the fake, so this also proves that Open started the timer.
    EXPECT_EQ(dialog.period, 1000);
}

// ID_SHOW_COPY_PROGRESS starts a dialog only while none runs.
TEST(CopyProgressDlg, OneDialogAtATime)
{
    CopyProgressValues values;
    EXPECT_TRUE(TakeProgressDialog(values));
    EXPECT_FALSE(TakeProgressDialog(values));
    ClockedDialog dialog(values);
    dialog.logic.Open();
    dialog.logic.Cancel();
    // The place is free again only because the dialog ended. If Cancel did not release it, no
    // later drop could show its progress.
    EXPECT_TRUE(TakeProgressDialog(values));
}

} // namespace
} // namespace nasdock
