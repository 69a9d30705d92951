#pragma once
// The grammar of playscript, the scenario language of the headless player (docs/playscript.md).
// A script is read whole before anything runs, so a typo anywhere is a usage error at once.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Element.h"

namespace player::script {

// Where a pointer step goes.
struct Target {
    enum class Kind {
        Reach,      // NAME: a point where a real pointer reaches the element
        Point,      // X,Y: a stage point
        BoxCentre,  // @NAME or @NAME+DX,DY: the centre of the element's box, plus an offset
    };
    Kind kind = Kind::Point;
    std::string name;
    rt::Point point;  // the stage point, or the offset from the box centre
};

enum class Command {
    Start, Tick, Wait, Settle, Hold,
    Click, Press, Release, Move, Drag, Drop, Scribble,
    Call, Mark, Home, Show, Slots, Expect,
};

// What an expectation looks at.
enum class Subject { Element, Slot, Screen, Sound, Pointer, Log, Logged, Seen, Quit };

// What an element expectation checks.
enum class Property {
    Frame, Scene, Label, Playing, Stopped, At, Home, Visible, Hidden, Alpha, Hits, Glow,
    Lines, Children, Above, Absent,
};

struct Expectation {
    Subject subject = Subject::Element;
    std::string name;  // element path, slot name or sound class
    Property property = Property::Absent;
    std::string text;  // scene, label, screen path, log text, pointer shape
    double number = 0;
    int count = 0;
    bool on = false;
    Target place;                 // `at`: Point is a position in the parent, Reach another element's position
    std::optional<rt::Glow> glow;  // `glow none` leaves it empty
};

struct Step {
    int line = 0;
    std::string text;  // the line as written
    Command command = Command::Settle;
    std::string name;  // start path, element of drop/scribble/home/show, call operation
    int count = 1;
    double ms = 0;
    bool on = false;
    std::vector<Target> targets;
    std::vector<std::pair<std::string, int>> fields;  // call: navigation values in the order given
    Expectation expect;
};

struct UsageError {
    int line = 0;
    std::string message;
};

struct Parsed {
    std::vector<Step> steps;
    std::optional<UsageError> error;  // the first one; no steps are kept then
};

Parsed parse(std::string_view scriptText);

}  // namespace player::script
