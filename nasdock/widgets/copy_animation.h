#pragma once

#include <QWidget>

class QPainter;
class QTimer;

namespace nasdock {

// The copy animation: a folder on the left, a storage box on the right and a sheet of paper
// flying from the one to the other, 272 x 60 pixels, kFrames frames of kFrameMs each, on the
// background of the window it is in.
class CopyAnimation final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CopyAnimation)

public:
    explicit CopyAnimation(QWidget *parent = nullptr);
    ~CopyAnimation() override;

    // From the first frame, repeating without end.
    void Play();
    // Stops and shows nothing.
    void Close();
    bool playing() const;
    int frame() const { return frame_; }

    QSize sizeHint() const override { return QSize(kWidth, kHeight); }

    static constexpr int kWidth = 272;
    static constexpr int kHeight = 60;
    static constexpr int kFrames = 26;
    static constexpr int kFrameMs = 100;

    // Paints frame (0 to kFrames - 1) into the rectangle 0, 0, kWidth, kHeight.
    static void PaintFrame(QPainter &painter, int frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *timer_;
    int frame_ = 0;
    bool shown_ = false;
};

} // namespace nasdock
