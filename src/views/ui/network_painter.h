#pragma once
// Draws a network picture with QPainter, on the screen, a printed page or an SVG file: the arrows of
// the operations along the splines dot laid out (critical ones in the Gantt chart's critical colour,
// nested chains dashed), their labels where dot left room for them, the events as small numbered
// circles (the start event green, the end event dark), each subgraph outlined with its number, the
// graph time beside the end event and the legend under the picture. Coordinates are the layout's
// points; the caller scales the painter.
#include "views/network_layout.h"
#include "views/ui/network_scene.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace zep {

class NetworkPainter {
public:
    static constexpr double kEventDiameter = 22;
    static constexpr double kLegendHeight = 30;

    // What dot needs: the events and the arrows with their labels measured in the picture's font.
    static LayoutInput layout_input(const NetworkScene& scene);
    // Lays the scene out on the calling thread (the command tool and the tests; windows use NetworkView).
    static NetworkPainter laid_out(NetworkScene scene);

    NetworkPainter(NetworkScene scene, NetworkLayout layout);

    double width() const;
    double height() const;
    const NetworkScene& scene() const { return scene_; }
    const NetworkLayout& layout() const { return layout_; }

    // The arrow under the point (picture coordinates): on its line or its label; -1 none.
    int arrow_at(QPointF point) const;
    QRectF label_rect(int arrow) const;
    QString tooltip(int arrow) const;

    void paint(QPainter& p, int selected = -1) const;
    // Scaled to fit `area`, centred in it, never above the natural size.
    void paint_fitted(QPainter& p, const QRectF& area) const;

    static QFont font();

private:
    void paint_subgraphs(QPainter& p) const;
    QRectF arrows_box(const std::vector<int>& arrows) const;
    void paint_arrow(QPainter& p, int arrow, bool selected) const;
    void paint_label(QPainter& p, int arrow) const;
    void paint_events(QPainter& p) const;
    void paint_legend(QPainter& p) const;
    double note_width() const;

    struct Outline {
        int number = 0;
        QRectF box;
        QRectF caption;
    };
    void place_outlines();
    void shift_into_view(double dx, double dy);

    NetworkScene scene_;
    NetworkLayout layout_;
    std::vector<Outline> outlines_;
};

} // namespace zep
