#pragma once
// The network picture in a window: laid out by Graphviz on a worker thread (the window thread never
// waits for dot; a newer scene supersedes a layout still running), fitted to the window until the wheel
// zooms it around the pointer, tooltips on the arrows, and a click that selects an operation.
#include "views/ui/network_painter.h"

#include <QAbstractScrollArea>
#include <memory>
#include <optional>

namespace zep {

class NetworkView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit NetworkView(QWidget* parent = nullptr);

    // Starts laying the scene out; `waitingText` is shown until it is drawn.
    void set_scene(NetworkScene scene, const QString& waitingText);
    void clear();
    bool laying_out() const { return pending_ > done_; }
    const NetworkPainter* painter() const { return painter_.get(); }
    // The picture of the last scene given: the one drawn, or laid out here and now while the pool is
    // still at it (a printout asked for before the picture came); nullptr when it cannot be drawn.
    std::shared_ptr<const NetworkPainter> finished_painter() const;

    double scale() const { return scale_; }
    bool fitted() const { return fitted_; }
    void zoom_to_fit();
    void zoom_by(double factor, QPointF anchor);

    // The operation drawn highlighted; -1 none. Selecting does not emit operationClicked.
    void select_arrow(int arrow);
    int selected_arrow() const { return selected_; }
    // The arrow in viewport coordinates (its label), for tests and screenshots.
    QRectF label_on_screen(int arrow) const;

signals:
    void laidOut();
    void operationClicked(int chain, int op); // both from 1

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void take_layout(int generation, std::shared_ptr<NetworkScene> scene, NetworkLayout layout);
    double fit_scale() const;
    QPointF picture_point(QPointF viewportPoint) const;
    void update_scroll_bars();

    std::unique_ptr<NetworkPainter> painter_;
    QString waiting_;
    double scale_ = 1;
    bool fitted_ = true;
    int selected_ = -1;
    std::optional<NetworkScene> latest_; // the last scene given, as it was given
    int pending_ = 0;                    // generation of the last scene given
    int done_ = 0;                       // generation of the last scene drawn
};

} // namespace zep
