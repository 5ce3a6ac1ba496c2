#pragma once
// The positions of a network picture, computed by Graphviz's layered `dot` layout from left to right:
// the centre of every event, the spline of every arrow with its arrowhead, and the place of every
// arrow's label, sized by the caller (who measures its text in the font it draws with), so that dot
// keeps labels off each other and off the events. Plain C++: the windows, the printout and `zep
// network` draw the result themselves.
//
// Coordinates are in points with the picture's top left corner at (0, 0) and y growing downwards.
// Graphviz keeps global state, so calls are serialised; a call may run on any thread.
#include <vector>

namespace zep {

struct LayoutPoint {
    double x = 0;
    double y = 0;
};

struct LayoutArrowInput {
    int from = 0;          // event
    int to = 0;            // event
    double labelWidth = 0; // points; 0 for an arrow without a label
    double labelHeight = 0;
};

struct LayoutInput {
    int eventCount = 0;
    double eventDiameter = 20; // points
    std::vector<LayoutArrowInput> arrows;
};

struct ArrowPlacement {
    // Cubic Bézier runs: the first point, then three points per segment.
    std::vector<LayoutPoint> spline;
    LayoutPoint tip;         // the arrowhead's point, on the end event's rim
    LayoutPoint labelCentre; // where the label's centre goes
};

struct NetworkLayout {
    std::vector<LayoutPoint> events; // centres
    std::vector<ArrowPlacement> arrows;
    double width = 0;
    double height = 0;
};

// Throws std::runtime_error when Graphviz cannot lay the graph out.
NetworkLayout lay_out_network(const LayoutInput& input);

} // namespace zep
