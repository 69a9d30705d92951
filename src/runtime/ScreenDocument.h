#pragma once
// The parsed, validated and immutable content of one screen file. Elements made from it keep a
// shared reference to their document, so its symbols outlive every element built from them.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Geometry.h"

namespace rt {

struct Rgb {
    std::uint32_t value = 0;  // 0xRRGGBB
    double alpha = 1;
};

struct PathCommand {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op = Op::Move;
    Point p[3];  // Move/Line: p[0]; Quad: control p[0], end p[1]; Cubic: p[0], p[1], end p[2]
};

struct ShapeItem {
    enum class Type { Rect, Ellipse, Polygon, Path };
    Type type = Type::Rect;
    double x = 0, y = 0, w = 0, h = 0;  // Rect and Ellipse (ellipse inscribed in the box)
    double radius = 0;                  // Rect: rounded corners
    std::vector<Point> points;          // Polygon (closed)
    std::vector<PathCommand> path;      // Path
    std::optional<Rgb> fill;
    std::optional<Rgb> stroke;
    double strokeWidth = 1;
};

struct ShapeDef {
    std::vector<ShapeItem> items;
    Box bounds;  // of all items, strokes included
};

struct PictureDef {
    std::string file;                 // as written, relative to the install folder
    std::filesystem::path resolved;   // checked to lie inside the install folder
    double width = 0, height = 0;     // drawn size; the picture's top left corner is at 0,0
};

enum class TextAlign { Left, Center, Right };

struct TextDef {
    std::string text;  // UTF-8; may hold several lines
    std::string font;  // family name
    double size = 24;  // pixels
    bool bold = false;
    Rgb color;
    double width = 0, height = 0;  // the text box, top left at 0,0
    TextAlign align = TextAlign::Left;
};

struct SoundDef {
    std::string file;
    std::filesystem::path resolved;
};

struct ButtonDef {
    std::string up, over, down, hit;  // symbol names; over, down and hit default to up
};

// Authored place of an element at one frame. Between two keys the place moves in a straight line.
struct Key {
    int frame = 1;  // screen frame, over the whole timeline
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct PlacementDef {
    std::string symbol;  // library symbol
    std::string name;    // instance name, may be empty
    int from = 1, to = 1;  // frame span, inclusive
    std::vector<Key> keys;  // at least one; the first is at `from`, in frame order
    bool visible = true;
};

struct CommandDef {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay };
    int frame = 1;
    Kind kind = Kind::Stop;
    int target = 1;  // frame over the whole timeline, for the two gotos
};

struct FrameSoundDef {
    int frame = 1;
    std::string sound;  // library symbol of kind sound
};

struct SceneDef {
    std::string name;
    int first = 1;  // first frame over the whole timeline
    int count = 1;
};

struct LabelDef {
    std::string name;
    int frame = 1;  // over the whole timeline
};

struct TimelineDef {
    int frames = 1;
    std::vector<SceneDef> scenes;        // always at least one; "scene1" over all frames if none given
    std::vector<LabelDef> labels;        // in frame order
    std::vector<PlacementDef> placements;  // in display order, bottom first
    std::vector<CommandDef> commands;
    std::vector<FrameSoundDef> sounds;
};

struct ClipDef {
    TimelineDef timeline;
};

enum class SymbolKind { Clip, Button, Shape, Picture, Text, Sound };

struct SymbolDef {
    std::string name;  // also the symbol's class name
    SymbolKind kind = SymbolKind::Shape;
    std::variant<ClipDef, ButtonDef, ShapeDef, PictureDef, TextDef, SoundDef> def;
};

struct StageDef {
    int width = 1024;
    int height = 768;
    double fps = 24;
};

struct ScreenDocument {
    std::string className;
    std::optional<StageDef> stage;  // the start screen gives one
    std::vector<std::filesystem::path> fonts;  // resolved font files the screen uses
    std::map<std::string, SymbolDef, std::less<>> library;
    TimelineDef timeline;
    std::string path;  // the request path it was read for, for messages

    const SymbolDef* symbol(std::string_view name) const {
        auto it = library.find(name);
        return it == library.end() ? nullptr : &it->second;
    }
};

using DocumentPtr = std::shared_ptr<const ScreenDocument>;

}  // namespace rt
