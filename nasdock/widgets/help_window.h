#pragma once

// HelpWindow: the small modeless window that shows the help page of a wizard step, read from the
// RTF in the resources by RtfReader into a read-only QTextBrowser on the tooltip background. It
// sizes itself to its text (SearchHelpSize) and sits in the top-left corner of the work area.
// Escape and the close box only hide it; the main window deletes it when it opens the next page.

#include <QDialog>

class QTextBrowser;

namespace nasdock {

class HelpWindow : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    // Builds the window for help page `pageId` in `language` ("en", ...; English when that language
    // has no such page). A page that does not exist leaves the window empty at its first size.
    HelpWindow(int pageId, const QString &language, QWidget *owner = nullptr);
    ~HelpWindow() override;

    int PageId() const { return pageId_; }
    QTextBrowser *TextControl() const { return text_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void LoadAndSize(const QString &language);
    void ShowPage();
    void MakeColoursReadable();

    int pageId_;
    QString html_; // the page, before its colours are made readable
    QTextBrowser *text_ = nullptr;
};

} // namespace nasdock
