#include "widgets/copy_animation.h"

#include "widgets/accessible.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace nasdock {

namespace {

// The folder the sheets leave: a manila folder with its tab, open at the top.
void PaintFolder(QPainter &painter)
{
    const QColor edge(0x8a, 0x62, 0x10);
    QPainterPath back;
    back.moveTo(10, 18);
    back.lineTo(10, 52);
    back.lineTo(70, 52);
    back.lineTo(70, 22);
    back.lineTo(38, 22);
    back.lineTo(34, 16);
    back.lineTo(14, 16);
    back.closeSubpath();
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(QColor(0xe0, 0xa8, 0x30));
    painter.drawPath(back);
    // A sheet waiting inside.
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    painter.drawRect(QRectF(20, 20, 36, 20));
    // The front flap, tilted open.
    QPainterPath front;
    front.moveTo(8, 30);
    front.lineTo(14, 52);
    front.lineTo(70, 52);
    front.lineTo(74, 30);
    front.closeSubpath();
    QLinearGradient shade(0, 30, 0, 52);
    shade.setColorAt(0, QColor(0xf6, 0xcc, 0x5c));
    shade.setColorAt(1, QColor(0xe4, 0xae, 0x3a));
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(shade);
    painter.drawPath(front);
}

// The storage box the sheets go into: a small tower with a slot, a drive bay and its lights.
void PaintStorageBox(QPainter &painter)
{
    const QRectF body(206, 8, 54, 46);
    QLinearGradient metal(body.topLeft(), body.topRight());
    metal.setColorAt(0, QColor(0x5c, 0x6b, 0x7e));
    metal.setColorAt(0.5, QColor(0x7d, 0x8d, 0xa2));
    metal.setColorAt(1, QColor(0x4a, 0x57, 0x68));
    painter.setPen(QPen(QColor(0x2c, 0x34, 0x3f), 1.2));
    painter.setBrush(metal);
    painter.drawRoundedRect(body, 4, 4);
    // The slot at the top, where a sheet goes in.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1e, 0x24, 0x2c));
    painter.drawRoundedRect(QRectF(214, 13, 38, 4), 2, 2);
    // Two drive bays.
    painter.setBrush(QColor(0x3a, 0x45, 0x53));
    painter.drawRect(QRectF(213, 24, 40, 8));
    painter.drawRect(QRectF(213, 35, 40, 8));
    painter.setBrush(QColor(0x9c, 0xab, 0xbd));
    painter.drawRect(QRectF(215, 27, 24, 2));
    painter.drawRect(QRectF(215, 38, 24, 2));
    // Lights.
    painter.setBrush(QColor(0x4c, 0xd9, 0x64));
    painter.drawEllipse(QPointF(248, 28), 1.8, 1.8);
    painter.setBrush(QColor(0x3c, 0xa8, 0xf0));
    painter.drawEllipse(QPointF(248, 39), 1.8, 1.8);
    painter.setBrush(QColor(0x2c, 0x34, 0x3f));
    painter.drawRect(QRectF(212, 50, 42, 2));
}

// A sheet of paper with a few lines of text, centred on centre, turned by angle degrees.
void PaintSheet(QPainter &painter, QPointF centre, qreal angle)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    painter.setBrush(Qt::white);
    QPainterPath sheet;
    sheet.moveTo(-8, -10);
    sheet.lineTo(4, -10);
    sheet.lineTo(8, -6);
    sheet.lineTo(8, 10);
    sheet.lineTo(-8, 10);
    sheet.closeSubpath();
    painter.drawPath(sheet);
    painter.setPen(QPen(QColor(0x4a, 0x78, 0xc0), 1));
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(-5, -5 + line * 4), QPointF(line == 3 ? 1 : 5, -5 + line * 4));
    painter.restore();
}

} // namespace

CopyAnimation::CopyAnimation(QWidget *parent) : QWidget(parent), timer_(new QTimer(this))
{
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    SetAccessibleRole(*this, QAccessible::Animation);
    connect(timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kFrames;
        update();
    });
}

CopyAnimation::~CopyAnimation() = default;

void CopyAnimation::Play()
{
    frame_ = 0;
    shown_ = true;
    timer_->start(kFrameMs);
    update();
}

void CopyAnimation::Close()
{
    timer_->stop();
    shown_ = false;
    update();
}

bool CopyAnimation::playing() const
{
    return timer_->isActive();
}

void CopyAnimation::PaintFrame(QPainter &painter, int frame)
{
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFolder(painter);
    PaintStorageBox(painter);
    // The sheet rises out of the folder, flies in an arc and drops into the box's slot; the
    // first and last frames show the two ends at rest.
    constexpr int kFlight = kFrames - 2;
    const int step = frame - 1;
    if (step < 0 || step >= kFlight)
        return;
    const qreal t = qreal(step) / (kFlight - 1);
    const QPointF from(40, 32);
    const QPointF to(233, 14);
    const qreal x = from.x() + (to.x() - from.x()) * t;
    const qreal lift = 4 * t * (1 - t) * 10; // the arc's height above the straight line
    const qreal y = from.y() + (to.y() - from.y()) * t - lift;
    painter.save();
    // Over the box the sheet goes down into its slot: what is below the slot's edge is inside.
    if (x > 214)
        painter.setClipRect(QRectF(0, 0, kWidth, 15), Qt::IntersectClip);
    PaintSheet(painter, QPointF(x, y + (x > 214 ? 6 * (t - 0.9) * 10 : 0)), 360 * t);
    painter.restore();
}

void CopyAnimation::paintEvent(QPaintEvent *)
{
    if (!shown_)
        return;
    QPainter painter(this);
    PaintFrame(painter, frame_);
}

} // namespace nasdock
