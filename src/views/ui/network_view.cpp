#include "views/ui/network_view.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QThreadPool>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace zep {

NetworkView::NetworkView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("NetworkChart"));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setMouseTracking(true);
}

std::shared_ptr<const NetworkPainter> NetworkView::finished_painter() const {
    if (done_ == pending_ || !latest_)
        return painter_ && painter_->scene().diagram ? std::make_shared<NetworkPainter>(*painter_) : nullptr;
    auto laidOut = std::make_shared<const NetworkPainter>(NetworkPainter::laid_out(*latest_));
    return laidOut->scene().diagram ? laidOut : nullptr;
}

void NetworkView::set_scene(NetworkScene scene, const QString& waitingText) {
    const int generation = ++pending_;
    waiting_ = waitingText;
    latest_ = scene;
    auto shared = std::make_shared<NetworkScene>(std::move(scene));
    if (!shared->diagram) {
        take_layout(generation, shared, {});
        return;
    }
    // Measured here (fonts belong to the window thread), laid out on the pool.
    const LayoutInput input = NetworkPainter::layout_input(*shared);
    QPointer<NetworkView> self(this);
    QThreadPool::globalInstance()->start([self, generation, shared, input] {
        NetworkLayout layout;
        try {
            layout = lay_out_network(input);
        } catch (const std::exception& e) {
            shared->error = QString::fromUtf8(e.what());
            shared->diagram.reset();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, shared, layout = std::move(layout)]() mutable {
                if (self)
                    self->take_layout(generation, shared, std::move(layout));
            },
            Qt::QueuedConnection);
    });
    viewport()->update();
}

void NetworkView::take_layout(int generation, std::shared_ptr<NetworkScene> scene, NetworkLayout layout) {
    if (generation != pending_)
        return; // a newer scene is on its way
    done_ = generation;
    const bool same = painter_ && scene->diagram && painter_->scene().diagram &&
                      painter_->scene().diagram->arrows.size() == scene->diagram->arrows.size();
    painter_ = std::make_unique<NetworkPainter>(std::move(*scene), std::move(layout));
    if (!same)
        selected_ = -1;
    if (fitted_)
        scale_ = fit_scale();
    update_scroll_bars();
    viewport()->update();
    emit laidOut();
}

void NetworkView::clear() {
    ++pending_;
    done_ = pending_;
    painter_.reset();
    latest_.reset();
    update_scroll_bars();
    viewport()->update();
}

double NetworkView::fit_scale() const {
    if (!painter_)
        return 1;
    const QSize view = viewport()->size();
    return std::clamp(std::min(view.width() / painter_->width(), view.height() / painter_->height()), 0.05,
                      1.5);
}

void NetworkView::zoom_to_fit() {
    fitted_ = true;
    scale_ = fit_scale();
    update_scroll_bars();
    viewport()->update();
}

void NetworkView::zoom_by(double factor, QPointF anchor) {
    if (!painter_)
        return;
    const QPointF picture = picture_point(anchor);
    const double fit = fit_scale();
    scale_ = std::clamp(scale_ * factor, fit / 2, std::max(fit, 1.0) * 8);
    fitted_ = false;
    update_scroll_bars();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(picture.x() * scale_ - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(picture.y() * scale_ - anchor.y())));
    viewport()->update();
}

void NetworkView::select_arrow(int arrow) {
    selected_ = arrow;
    viewport()->update();
}

QRectF NetworkView::label_on_screen(int arrow) const {
    if (!painter_ || !painter_->scene().diagram)
        return {};
    const QRectF r = painter_->label_rect(arrow);
    return {r.left() * scale_ - horizontalScrollBar()->value(),
            r.top() * scale_ - verticalScrollBar()->value(), r.width() * scale_, r.height() * scale_};
}

QPointF NetworkView::picture_point(QPointF p) const {
    return {(p.x() + horizontalScrollBar()->value()) / scale_,
            (p.y() + verticalScrollBar()->value()) / scale_};
}

void NetworkView::update_scroll_bars() {
    const QSize view = viewport()->size();
    const int width = painter_ ? static_cast<int>(std::ceil(painter_->width() * scale_)) : 0;
    const int height = painter_ ? static_cast<int>(std::ceil(painter_->height() * scale_)) : 0;
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void NetworkView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    if (laying_out() && !painter_) {
        p.setPen(QColor(110, 110, 110));
        p.drawText(viewport()->rect(), Qt::AlignCenter, waiting_);
        return;
    }
    if (!painter_)
        return;
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    p.scale(scale_, scale_);
    painter_->paint(p, selected_);
}

void NetworkView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (fitted_)
        scale_ = fit_scale();
    update_scroll_bars();
}

void NetworkView::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoom_by(std::pow(1.25, steps), event->position());
    event->accept();
}

void NetworkView::mousePressEvent(QMouseEvent* event) {
    if (!painter_ || !painter_->scene().diagram || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const int arrow = painter_->arrow_at(picture_point(event->position()));
    if (arrow < 0)
        return;
    select_arrow(arrow);
    const DiagramArrow& a = painter_->scene().diagram->arrows[static_cast<std::size_t>(arrow)];
    emit operationClicked(a.chain, a.op);
}

bool NetworkView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && painter_ && painter_->scene().diagram) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int arrow = painter_->arrow_at(picture_point(help->pos()));
        if (arrow >= 0)
            QToolTip::showText(help->globalPos(), painter_->tooltip(arrow), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace zep
