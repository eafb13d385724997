#pragma once

#include <QStringList>
#include <QTreeWidget>

#include <functional>

namespace nasdock {

// The device list, the main window's one drop target: files and folders dragged from a file
// manager (text/uri-list) anywhere onto it. It only turns a drop into its paths; what becomes of
// them is the handler's.
class DropListCtrl final : public QTreeWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropListCtrl)

public:
    explicit DropListCtrl(QWidget *parent = nullptr);
    ~DropListCtrl() override;

    // Gets the paths of each drop (paths of this computer, smb:// addresses, in their order) once
    // the drag itself has ended, so the program it came from is not kept waiting by the copy.
    void SetDropHandler(std::function<void(const QStringList &paths)> handler);

signals:
    // A key moved the current row there (the mouse's choices come as itemClicked).
    void rowKeyed(int row);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void(const QStringList &)> handler_;
};

} // namespace nasdock
