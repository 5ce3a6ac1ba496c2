#include "views/ui/network_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zep {
namespace {

const QColor kArrow(70, 80, 95);
const QColor kCritical(200, 60, 50); // the Gantt chart's critical bar (gantt_painter.cpp)
const QColor kSelected(40, 110, 220);
const QColor kStart(150, 205, 150);
const QColor kEnd(60, 60, 60);
const QColor kSubgraph(120, 120, 170);
const QColor kMarks(90, 90, 90);

constexpr double kLabelPadding = 3;
constexpr double kNoteGap = 8;

QPointF at(LayoutPoint p) {
    return {p.x, p.y};
}

QPainterPath spline_path(const ArrowPlacement& a) {
    QPainterPath path;
    if (a.spline.empty())
        return path;
    path.moveTo(at(a.spline.front()));
    for (std::size_t i = 1; i + 2 < a.spline.size(); i += 3)
        path.cubicTo(at(a.spline[i]), at(a.spline[i + 1]), at(a.spline[i + 2]));
    return path;
}

QSizeF label_size(const NetworkArrowText& a, const QFontMetricsF& fm) {
    const double w = std::max(fm.horizontalAdvance(a.title), fm.horizontalAdvance(a.marks));
    const int lines = a.marks.isEmpty() ? 1 : 2;
    return {w + 2 * kLabelPadding, lines * fm.height() + kLabelPadding};
}

} // namespace

QFont NetworkPainter::font() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

LayoutInput NetworkPainter::layout_input(const NetworkScene& scene) {
    LayoutInput in;
    if (!scene.diagram)
        return in;
    const QFontMetricsF fm(font());
    in.eventCount = scene.diagram->network.eventCount;
    in.eventDiameter = kEventDiameter;
    for (std::size_t i = 0; i < scene.diagram->arrows.size(); ++i) {
        const DiagramArrow& a = scene.diagram->arrows[i];
        const QSizeF size = label_size(scene.arrows[i], fm);
        in.arrows.push_back({a.from, a.to, size.width(), size.height()});
    }
    return in;
}

NetworkPainter NetworkPainter::laid_out(NetworkScene scene) {
    NetworkLayout layout = scene.diagram ? lay_out_network(layout_input(scene)) : NetworkLayout{};
    return NetworkPainter(std::move(scene), std::move(layout));
}

NetworkPainter::NetworkPainter(NetworkScene scene, NetworkLayout layout)
    : scene_(std::move(scene)), layout_(std::move(layout)) {
    if (scene_.diagram && layout_.arrows.size() == scene_.diagram->arrows.size())
        place_outlines();
}

double NetworkPainter::note_width() const {
    return scene_.endNote.isEmpty() ? 0
                                    : QFontMetricsF(font()).horizontalAdvance(scene_.endNote) + 2 * kNoteGap;
}

double NetworkPainter::width() const {
    return std::max(layout_.width + note_width(), 420.0);
}

double NetworkPainter::height() const {
    return layout_.height + kLegendHeight;
}

QRectF NetworkPainter::label_rect(int arrow) const {
    const QSizeF size = label_size(scene_.arrows[static_cast<std::size_t>(arrow)], QFontMetricsF(font()));
    const LayoutPoint c = layout_.arrows[static_cast<std::size_t>(arrow)].labelCentre;
    return {c.x - size.width() / 2, c.y - size.height() / 2, size.width(), size.height()};
}

int NetworkPainter::arrow_at(QPointF point) const {
    QPainterPathStroker stroker;
    stroker.setWidth(8);
    for (std::size_t i = 0; i < layout_.arrows.size(); ++i)
        if (label_rect(static_cast<int>(i)).contains(point) ||
            stroker.createStroke(spline_path(layout_.arrows[i])).contains(point))
            return static_cast<int>(i);
    return -1;
}

QString NetworkPainter::tooltip(int arrow) const {
    if (arrow < 0 || arrow >= static_cast<int>(scene_.arrows.size()))
        return {};
    return scene_.arrows[static_cast<std::size_t>(arrow)].tooltip;
}

QRectF NetworkPainter::arrows_box(const std::vector<int>& arrows) const {
    const NetworkDiagram& d = *scene_.diagram;
    const double r = kEventDiameter / 2;
    QRectF box;
    for (int a : arrows) {
        box |= spline_path(layout_.arrows[static_cast<std::size_t>(a)]).boundingRect();
        box |= label_rect(a);
        for (int e : {d.arrows[static_cast<std::size_t>(a)].from, d.arrows[static_cast<std::size_t>(a)].to}) {
            const QPointF c = at(layout_.events[static_cast<std::size_t>(e)]);
            box |= QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
        }
    }
    return box;
}

// Each subgraph's outline around its arrows, wider by a step for every subgraph it holds, so that
// nested outlines stay apart; its caption in the first corner where it covers no label and no event.
void NetworkPainter::place_outlines() {
    const NetworkDiagram& d = *scene_.diagram;
    const QFontMetricsF fm(font());
    auto holds = [](const DiagramSubgraph& outer, const DiagramSubgraph& inner) {
        return &outer != &inner && std::includes(outer.arrows.begin(), outer.arrows.end(),
                                                 inner.arrows.begin(), inner.arrows.end());
    };
    std::vector<QRectF> taken;
    for (std::size_t i = 0; i < layout_.arrows.size(); ++i)
        taken.push_back(label_rect(static_cast<int>(i)));
    for (const LayoutPoint& e : layout_.events)
        taken.push_back(
            QRectF(e.x - kEventDiameter / 2, e.y - kEventDiameter / 2, kEventDiameter, kEventDiameter));
    for (const DiagramSubgraph& s : d.subgraphs) {
        const int inner = static_cast<int>(std::count_if(d.subgraphs.begin(), d.subgraphs.end(),
                                                         [&](const auto& o) { return holds(s, o); }));
        const double m = 5 + 7 * inner;
        const QRectF box = arrows_box(s.arrows).adjusted(-m, -m, m, m);
        const QString text = scene_.legend.subgraph + QStringLiteral(" %1").arg(s.number);
        const QSizeF size(fm.horizontalAdvance(text) + 6, fm.height());
        const QRectF candidates[] = {
            QRectF(QPointF(box.left() + 4, box.top() - size.height()), size),
            QRectF(QPointF(box.left() + 4, box.bottom()), size),
            QRectF(QPointF(box.right() - size.width() - 4, box.top() - size.height()), size),
            QRectF(QPointF(box.right() - size.width() - 4, box.bottom()), size),
            QRectF(QPointF(box.left() + 4, box.top() + 1), size),
        };
        QRectF caption = candidates[0];
        for (const QRectF& c : candidates)
            if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(c); })) {
                caption = c;
                break;
            }
        taken.push_back(caption);
        outlines_.push_back({s.number, box, caption});
    }
    QRectF all(0, 0, layout_.width, layout_.height);
    for (const Outline& o : outlines_)
        all |= o.box | o.caption;
    shift_into_view(-all.left(), -all.top());
    layout_.width = all.width();
    layout_.height = all.height();
}

void NetworkPainter::shift_into_view(double dx, double dy) {
    if (dx == 0 && dy == 0)
        return;
    auto move = [&](LayoutPoint& p) { p = {p.x + dx, p.y + dy}; };
    for (LayoutPoint& e : layout_.events)
        move(e);
    for (ArrowPlacement& a : layout_.arrows) {
        for (LayoutPoint& p : a.spline)
            move(p);
        move(a.tip);
        move(a.labelCentre);
    }
    for (Outline& o : outlines_) {
        o.box.translate(dx, dy);
        o.caption.translate(dx, dy);
    }
}

void NetworkPainter::paint_subgraphs(QPainter& p) const {
    for (const Outline& o : outlines_) {
        p.setPen(QPen(kSubgraph, 1, Qt::DashLine));
        p.setBrush(QColor(240, 240, 250, 90));
        p.drawRoundedRect(o.box, 6, 6);
    }
    p.setPen(kSubgraph);
    for (const Outline& o : outlines_)
        p.drawText(o.caption, Qt::AlignCenter, scene_.legend.subgraph + QStringLiteral(" %1").arg(o.number));
}

void NetworkPainter::paint_arrow(QPainter& p, int arrow, bool selected) const {
    const NetworkArrowText& t = scene_.arrows[static_cast<std::size_t>(arrow)];
    const ArrowPlacement& a = layout_.arrows[static_cast<std::size_t>(arrow)];
    if (a.spline.empty())
        return;
    const QColor colour = selected ? kSelected : t.critical ? kCritical : kArrow;
    QPen pen(colour, selected ? 3.2 : t.critical ? 2.4 : 1.3);
    if (t.nested)
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(spline_path(a));
    // The arrowhead from the spline's end to the tip dot left on the event's rim.
    const QPointF tip = at(a.tip), base = at(a.spline.back());
    QPointF dir = tip - base;
    double len = std::hypot(dir.x(), dir.y());
    if (len < 1) {
        dir = at(a.spline.back()) - at(a.spline[a.spline.size() - 2]);
        len = std::max(1.0, std::hypot(dir.x(), dir.y()));
    }
    const QPointF u = dir / len, n(-u.y(), u.x());
    const QPointF back = tip - u * 9;
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, back + n * 3.5, back - n * 3.5}));
    if (len >= 1)
        p.drawLine(base, back);
}

void NetworkPainter::paint_label(QPainter& p, int arrow) const {
    const NetworkArrowText& t = scene_.arrows[static_cast<std::size_t>(arrow)];
    const QRectF r = label_rect(arrow).adjusted(kLabelPadding, kLabelPadding / 2, -kLabelPadding, 0);
    const double line = QFontMetricsF(font()).height();
    p.setPen(t.critical ? kCritical : QColor(20, 20, 20));
    p.drawText(QRectF(r.left(), r.top(), r.width(), line), Qt::AlignHCenter | Qt::AlignVCenter, t.title);
    if (!t.marks.isEmpty()) {
        p.setPen(t.critical ? kCritical : kMarks);
        p.drawText(QRectF(r.left(), r.top() + line, r.width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
                   t.marks);
    }
}

void NetworkPainter::paint_events(QPainter& p) const {
    const NetworkDiagram& d = *scene_.diagram;
    const double r = kEventDiameter / 2;
    for (int e = 0; e < d.network.eventCount; ++e) {
        const QPointF c = at(layout_.events[static_cast<std::size_t>(e)]);
        const bool start = e == d.network.source, end = e == d.network.sink;
        p.setPen(QPen(end ? kEnd : kArrow, start || end ? 2 : 1.2));
        p.setBrush(start ? kStart : end ? kEnd : QColor(Qt::white));
        p.drawEllipse(c, r, r);
        p.setPen(end ? QColor(Qt::white) : QColor(20, 20, 20));
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                   QString::number(d.eventNumbers[static_cast<std::size_t>(e)]));
    }
    if (!scene_.endNote.isEmpty()) {
        const QPointF c = at(layout_.events[static_cast<std::size_t>(d.network.sink)]);
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(kEnd);
        p.drawText(QRectF(c.x() + r + kNoteGap / 2, c.y() - 10, note_width(), 20),
                   Qt::AlignLeft | Qt::AlignVCenter, scene_.endNote);
        p.setFont(font());
    }
}

void NetworkPainter::paint_legend(QPainter& p) const {
    const NetworkLegend& l = scene_.legend;
    const double y = layout_.height + kLegendHeight / 2;
    const QFontMetricsF fm(font());
    double x = 10;
    auto text = [&](const QString& s) {
        p.setPen(QColor(60, 60, 60));
        p.drawText(QPointF(x, y + fm.ascent() / 2 - 1), s);
        x += fm.horizontalAdvance(s) + 18;
    };
    auto circle = [&](const QColor& fill, const QColor& line) {
        p.setPen(QPen(line, 2));
        p.setBrush(fill);
        p.drawEllipse(QPointF(x + 6, y), 6, 6);
        x += 16;
    };
    auto stroke = [&](const QPen& pen) {
        p.setPen(pen);
        p.drawLine(QPointF(x, y), QPointF(x + 26, y));
        x += 32;
    };
    circle(kStart, kArrow);
    text(l.startEvent);
    circle(kEnd, kEnd);
    text(l.endEvent);
    if (!l.nested.isEmpty()) {
        stroke(QPen(kArrow, 1.3, Qt::DashLine));
        text(l.nested);
    }
    if (!l.critical.isEmpty()) {
        stroke(QPen(kCritical, 2.4));
        text(l.critical);
    }
}

void NetworkPainter::paint(QPainter& p, int selected) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(font());
    if (!scene_.diagram) {
        p.setPen(QColor(150, 30, 30));
        p.drawText(QRectF(10, 10, 800, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   scene_.error);
        p.restore();
        return;
    }
    paint_subgraphs(p);
    for (int i = 0; i < static_cast<int>(layout_.arrows.size()); ++i)
        if (i != selected)
            paint_arrow(p, i, false);
    if (selected >= 0 && selected < static_cast<int>(layout_.arrows.size()))
        paint_arrow(p, selected, true);
    for (int i = 0; i < static_cast<int>(layout_.arrows.size()); ++i)
        paint_label(p, i);
    paint_events(p);
    paint_legend(p);
    p.restore();
}

void NetworkPainter::paint_fitted(QPainter& p, const QRectF& area) const {
    const double w = width(), h = height();
    const double factor = std::min({area.width() / w, area.height() / h, 1.0 * area.width() / w});
    p.save();
    p.translate(area.left() + (area.width() - w * factor) / 2, area.top());
    p.scale(factor, factor);
    paint(p);
    p.restore();
}

} // namespace zep
