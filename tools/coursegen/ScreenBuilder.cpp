/*
 * Collects drawing and placement calls as ordered JSON fragments and joins them into one screen
 * document. Symbols of all kinds enter one library through ScreenBuilder::add, which keeps their
 * names unique, and placements refer to them by name. Shape and Timeline fill their arrays in call
 * order, so the order of a writer's calls is the order in the output. A shape or clip symbol is a
 * copy taken when it is added, so its Shape or Timeline must be finished first. The top timeline
 * stays open until ScreenBuilder::json reads it.
 */
#include "ScreenBuilder.h"

#include <cmath>
#include <stdexcept>

namespace coursegen {

namespace {

// Whole numbers are written as integers, so the files read as authored ones do.
Json number(double v) {
    // JSON has no NaN or infinity and the library would write null for them, so a bad computation
    // stops here instead.
    if (!std::isfinite(v)) throw std::logic_error("a screen file number must be finite");
    const double r = std::round(v);
    // The tolerance absorbs rounding noise, so 2.0000000001 becomes 2; the 1e15 bound keeps the
    // cast well inside the range of long long.
    if (std::abs(v - r) < 1e-9 && std::abs(r) < 1e15) return static_cast<long long>(r);
    // Other values keep three decimals: 12.34567 becomes 12.346.
    return std::round(v * 1000) / 1000;
}

// Adds the pose to whatever `into` already holds. Position is always written, the rest only where
// it differs from the defaults of Pose.
Json poseJson(const Pose& p, Json into = Json::object()) {
    into["x"] = number(p.x);
    into["y"] = number(p.y);
    if (p.scaleX != 1) into["scaleX"] = number(p.scaleX);
    if (p.scaleY != 1) into["scaleY"] = number(p.scaleY);
    if (p.rotation != 0) into["rotation"] = number(p.rotation);
    if (p.alpha != 1) into["alpha"] = number(p.alpha);
    return into;
}

// A key always names every property, so it reads the same whatever a missing one would mean.
Json keyJson(int frame, const Pose& p) {
    return {{"frame", frame},         {"x", number(p.x)},         {"y", number(p.y)},
            {"scaleX", number(p.scaleX)}, {"scaleY", number(p.scaleY)}, {"rotation", number(p.rotation)},
            {"alpha", number(p.alpha)}};
}

const char* alignName(Align a) {
    switch (a) {
        case Align::Left: return "left";
        case Align::Right: return "right";
        // Center leaves the switch for the shared return below; with no default case, a compiler
        // can warn when a new enumerator is not handled.
        case Align::Center: break;
    }
    return "center";
}

const char* commandName(Command c) {
    switch (c) {
        case Command::Play: return "play";
        case Command::GotoAndStop: return "gotoAndStop";
        case Command::GotoAndPlay: return "gotoAndPlay";
        case Command::Stop: break;
    }
    return "stop";
}

}  // namespace

// The returned reference lets the caller add properties to the stored item. It holds only until
// the next item is appended, which may move the array's elements.
Json& Shape::item(Json item, const Paint& paint) {
    if (!paint.fill.empty()) {
        item["fill"] = paint.fill;
        if (paint.fillAlpha != 1) item["fillAlpha"] = number(paint.fillAlpha);
    }
    // A stroke needs both a colour and a positive width; as the width defaults to 0, a colour
    // alone draws none.
    if (!paint.stroke.empty() && paint.strokeWidth > 0) {
        item["stroke"] = paint.stroke;
        if (paint.strokeAlpha != 1) item["strokeAlpha"] = number(paint.strokeAlpha);
        item["strokeWidth"] = number(paint.strokeWidth);
    }
    items_.push_back(std::move(item));
    return items_.back();
}

Shape& Shape::rect(double x, double y, double w, double h, const Paint& paint, double radius) {
    Json& r = item({{"rect", {number(x), number(y), number(w), number(h)}}}, paint);
    if (radius > 0) r["radius"] = number(radius);
    return *this;
}

Shape& Shape::ellipse(double x, double y, double w, double h, const Paint& paint) {
    item({{"ellipse", {number(x), number(y), number(w), number(h)}}}, paint);
    return *this;
}

Shape& Shape::polygon(const std::vector<std::pair<double, double>>& points, const Paint& paint) {
    Json pts = Json::array();
    for (const auto& [x, y] : points) pts.push_back({number(x), number(y)});
    item({{"polygon", std::move(pts)}}, paint);
    return *this;
}

Shape& Shape::path(std::string data, const Paint& paint) {
    item({{"path", std::move(data)}}, paint);
    return *this;
}

Shape& Shape::add(const Shape& other) {
    // `other` must be a different shape, because its array is read while this one grows.
    for (const Json& item : other.items_) items_.push_back(item);
    return *this;
}

Timeline& Timeline::scene(std::string name, int frames) {
    scenes_.push_back({{"name", std::move(name)}, {"frames", frames}});
    return *this;
}

Timeline& Timeline::label(std::string name, int frame) {
    labels_.push_back({{"name", std::move(name)}, {"frame", frame}});
    return *this;
}

// A frame bound of 0 is left out, which means the whole timeline, so Place{} covers every frame.
Timeline& Timeline::place(std::string symbol, Place p) {
    Json j = {{"symbol", std::move(symbol)}};
    if (!p.name.empty()) j["name"] = std::move(p.name);
    if (p.from > 0) j["from"] = p.from;
    if (p.to > 0) j["to"] = p.to;
    // The object is moved through poseJson and back, so the symbol, name and span stay ahead of
    // the pose in the ordered output.
    j = poseJson(p.pose, std::move(j));
    if (!p.visible) j["visible"] = false;
    if (!p.keys.empty()) {
        // Keys are written in the order given, without sorting, so the caller must list them by
        // frame.
        Json keys = Json::array();
        for (const auto& [frame, pose] : p.keys) keys.push_back(keyJson(frame, pose));
        j["keys"] = std::move(keys);
    }
    places_.push_back(std::move(j));
    return *this;
}

Timeline& Timeline::place(std::string symbol, double x, double y, std::string name) {
    return place(std::move(symbol), Place{.name = std::move(name), .pose = {.x = x, .y = y}});
}

Timeline& Timeline::command(int frame, Command command, int target) {
    Json j = {{"frame", frame}, {"do", commandName(command)}};
    // Only the two goto commands carry a target; one passed with Stop or Play is dropped.
    if (command == Command::GotoAndStop || command == Command::GotoAndPlay) j["target"] = target;
    commands_.push_back(std::move(j));
    return *this;
}

Timeline& Timeline::sound(int frame, std::string soundSymbol) {
    sounds_.push_back({{"frame", frame}, {"sound", std::move(soundSymbol)}});
    return *this;
}

Json Timeline::json() const {
    Json j = {{"frames", frames_}};
    if (!scenes_.empty()) j["scenes"] = scenes_;
    if (!labels_.empty()) j["labels"] = labels_;
    // The place array is written even when empty, unlike the optional arrays around it.
    j["place"] = places_;
    if (!commands_.empty()) j["commands"] = commands_;
    if (!sounds_.empty()) j["sounds"] = sounds_;
    return j;
}

// The top timeline starts with a single frame and its length has no setter, so a longer one is
// assigned through timeline().
ScreenBuilder::ScreenBuilder(std::string className) : className_(std::move(className)) {}

void ScreenBuilder::setStage(int width, int height, int fps) {
    stage_ = {{"width", width}, {"height", height}, {"fps", fps}};
}

std::string ScreenBuilder::add(std::string name, Json symbol) {
    // Shapes, texts, pictures, sounds, clips and buttons share this one set of names, so a sound
    // cannot reuse the name of a shape.
    if (name.empty() || library_.contains(name))
        throw std::logic_error("symbol \"" + name + "\" is empty or used twice in " + className_);
    library_[name] = std::move(symbol);
    return name;
}

std::string ScreenBuilder::shape(std::string name, const Shape& shape) {
    if (shape.empty()) throw std::logic_error("shape " + name + " has no items");
    return add(std::move(name), {{"kind", "shape"}, {"items", shape.json()}});
}

std::string ScreenBuilder::text(std::string name, std::string text, double width, double height,
                                const TextStyle& style) {
    // One text is enough to make json() list the font files, and it then lists all of them,
    // whatever the style or characters used.
    hasTexts_ = true;
    return add(std::move(name), {{"kind", "text"},
                                 {"text", std::move(text)},
                                 {"font", kTextFont},
                                 {"size", number(style.size)},
                                 {"bold", style.bold},
                                 {"color", style.color},
                                 {"width", number(width)},
                                 {"height", number(height)},
                                 {"align", alignName(style.align)}});
}

std::string ScreenBuilder::picture(std::string name, std::string file, double width, double height) {
    return add(std::move(name),
               {{"kind", "picture"}, {"file", std::move(file)}, {"width", number(width)}, {"height", number(height)}});
}

std::string ScreenBuilder::sound(std::string name, std::string file) {
    return add(std::move(name), {{"kind", "sound"}, {"file", std::move(file)}});
}

std::string ScreenBuilder::clip(std::string name, const Timeline& timeline) {
    return add(std::move(name), {{"kind", "clip"}, {"timeline", timeline.json()}});
}

std::string ScreenBuilder::button(std::string name, std::string up, std::string over, std::string down,
                                  std::string hit) {
    Json j = {{"kind", "button"}, {"up", up}};
    if (!over.empty()) j["over"] = std::move(over);
    if (!down.empty()) j["down"] = std::move(down);
    if (!hit.empty()) j["hit"] = std::move(hit);
    return add(std::move(name), std::move(j));
}

Json ScreenBuilder::json() const {
    Json j = {{"format", "playroom-screen"}, {"version", 1}, {"class", className_}};
    // The stage is null until setStage is called, and the entry is then left out.
    if (!stage_.is_null()) j["stage"] = stage_;
    if (hasTexts_) j["fonts"] = fontFiles();
    j["library"] = library_;
    j["timeline"] = timeline_.json();
    return j;
}

const std::vector<std::string>& fontFiles() {
    static const std::vector<std::string> files = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf",
                                                   "fonts/wqy-microhei.ttc"};
    return files;
}

}  // namespace coursegen
