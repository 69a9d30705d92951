/*
 * Turns the JSON text of a screen file into a ScreenDocument, or into a one-line error.
 * readScreenFile loads the file, parseScreenFile adds exception handling, and parse applies the
 * limits, builds the JSON tree and runs Reader over it. Reader works down from the document to the
 * stage, fonts, library and timelines, filling the output as it goes; the first problem ends the
 * walk, and parse then asks the reader for its message. Order matters: a timeline needs its frame
 * count before its scenes and its scenes before its labels, and checkReferences and checkNesting
 * wait until the library and top timeline are read.
 */
#include "ScreenFileReader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>

#include "LimitedJson.h"
#include "ScreenReader.h"

namespace rt {

namespace reading {

namespace fs = std::filesystem;

bool Reader::readDocument(const json& root, ScreenDocument& doc) {
    const Where top;
    if (!isObject(root, top)) return false;
    // A file that is no screen file at all says so before anything else.
    std::string format;
    if (!readString(root, top, "format", format, Need::Required)) return false;
    if (format != kFormat) return fail(top.field("format"), "expected \"playroom-screen\", got " + inQuotes(format));
    const json* version = member(root, "version");
    if (!present(version, top, "version", Need::Required)) return false;
    long long v = 0;
    // The range is the whole of long long, so an unsupported version such as 7 reaches the
    // comparison below and gets its message instead of one about a range.
    if (!wholeNumber(*version, top.field("version"), {LLONG_MIN, LLONG_MAX}, v)) return false;
    if (v != kVersion) return fail(top.field("version"), "version " + std::to_string(v) + " is not supported (expected 1)");

    // Comes after the version test, so a file of another version is refused for its version and
    // not for a key that version 1 does not have.
    if (!onlyKeys(root, top, {"format", "version", "class", "stage", "fonts", "library", "timeline"})) return false;
    if (!readString(root, top, "class", doc.className, Need::Required)) return false;
    if (!isClassName(doc.className)) return fail(top.field("class"), std::string(kClassNameRule));
    if (const json* stage = member(root, "stage")) {
        // Starts from the StageDef defaults, 1024 by 768 at 24 frames a second, which readStage
        // then writes over. Without the key doc.stage stays empty, which is how a document says
        // that it gives no stage.
        doc.stage.emplace();
        if (!readStage(*stage, top.field("stage"), *doc.stage)) return false;
    }
    if (const json* fonts = member(root, "fonts")) {
        if (!readFonts(*fonts, top.field("fonts"), doc.fonts)) return false;
    }
    const json* library = member(root, "library");
    if (!present(library, top, "library", Need::Required)) return false;
    if (!readLibrary(*library, top.field("library"), doc)) return false;
    if (!readTimeline(member(root, "timeline"), top.field("timeline"), doc.timeline)) return false;
    // Both need the finished library, because a symbol may use another that is read after it.
    // checkNesting is reached only when checkReferences has succeeded.
    return checkReferences(doc) && checkNesting(doc);
}

bool Reader::readStage(const json& v, const Where& w, StageDef& out) {
    return isObject(v, w) && onlyKeys(v, w, {"width", "height", "fps"}) &&
           readInt(v, w, "width", {64, 8192}, out.width) && readInt(v, w, "height", {64, 8192}, out.height) &&
           readNumber(v, w, "fps", {1, 120}, out.fps);
}

bool Reader::readFonts(const json& v, const Where& w, std::vector<fs::path>& out) {
    if (!v.is_array()) return fail(w, "expected an array, got " + describe(v));
    if (!countItems(w, v.size())) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Where at = w.item(i);
        const json& font = v[i];
        if (!font.is_string()) return fail(at, "expected a string, got " + describe(font));
        const std::string& file = font.get_ref<const std::string&>();
        const std::string ext = lowerExtension(file);
        if (ext != ".ttf" && ext != ".otf" && ext != ".ttc")
            return fail(at, "expected a .ttf, .otf or .ttc file, got " + inQuotes(file));
        std::string why;
        fs::path resolved = resolveInInstall(installDir_, file, why);
        if (resolved.empty()) return fail(at, why);
        out.push_back(std::move(resolved));
    }
    return true;
}

bool Reader::readLibrary(const json& v, const Where& w, ScreenDocument& doc) {
    if (!isObject(v, w)) return false;
    if (v.size() > limits_.maxSymbols)
        return fail(w, std::to_string(v.size()) + " symbols, more than the limit of " + std::to_string(limits_.maxSymbols));
    for (const auto& [name, value] : v.get_ref<const json::object_t&>()) {
        // Tested before the name becomes part of a location or a library key. The message puts it
        // through inQuotes, since a refused name may be long or hold control characters.
        if (!isClassName(name)) return fail(w, "bad symbol name " + inQuotes(name) + ": " + std::string(kClassNameRule));
        SymbolDef symbol;
        symbol.name = name;
        if (!readSymbol(value, w.field(name), symbol)) return false;
        doc.library.emplace(name, std::move(symbol));
    }
    return true;
}

// The kind is read first because it decides which other keys are allowed. Each branch sets
// out.kind together with the matching alternative of out.def; code such as the checker in
// NeedsCheck.cpp reads both and counts on them agreeing, so a new kind has to set both too. The
// definition is built in a local and moved into out.def only once it has been read in full.
bool Reader::readSymbol(const json& v, const Where& w, SymbolDef& out) {
    if (!isObject(v, w)) return false;
    std::string kind;
    if (!readString(v, w, "kind", kind, Need::Required)) return false;
    if (kind == "clip") {
        out.kind = SymbolKind::Clip;
        ClipDef clip;
        if (!onlyKeys(v, w, {"kind", "timeline"}) || !readTimeline(member(v, "timeline"), w.field("timeline"), clip.timeline))
            return false;
        out.def = std::move(clip);
    } else if (kind == "button") {
        out.kind = SymbolKind::Button;
        ButtonDef button;
        if (!readButton(v, w, button)) return false;
        out.def = std::move(button);
    } else if (kind == "shape") {
        out.kind = SymbolKind::Shape;
        ShapeDef shape;
        if (!readShape(v, w, shape)) return false;
        out.def = std::move(shape);
    } else if (kind == "picture") {
        out.kind = SymbolKind::Picture;
        PictureDef picture;
        if (!readPicture(v, w, picture)) return false;
        out.def = std::move(picture);
    } else if (kind == "text") {
        out.kind = SymbolKind::Text;
        TextDef text;
        if (!readText(v, w, text)) return false;
        out.def = std::move(text);
    } else if (kind == "sound") {
        out.kind = SymbolKind::Sound;
        SoundDef sound;
        if (!onlyKeys(v, w, {"kind", "file"}) || !readAsset(v, w, "file", {".wav", ".ogg"}, sound.file, sound.resolved))
            return false;
        out.def = std::move(sound);
    } else {
        return fail(w.field("kind"),
                    "unknown kind " + inQuotes(kind) + " (expected clip, button, shape, picture, text or sound)");
    }
    return true;
}

bool Reader::readButton(const json& v, const Where& w, ButtonDef& out) {
    if (!onlyKeys(v, w, {"kind", "up", "over", "down", "hit"})) return false;
    if (!readString(v, w, "up", out.up, Need::Required)) return false;
    // Set before the optional reads, so that a state the file leaves out keeps the up symbol: with
    // only "up" and "over" given, down and hit show the same symbol as up.
    out.over = out.down = out.hit = out.up;
    return readString(v, w, "over", out.over) && readString(v, w, "down", out.down) && readString(v, w, "hit", out.hit);
}

bool Reader::readShape(const json& v, const Where& w, ShapeDef& out) {
    const json* items = nullptr;
    if (!onlyKeys(v, w, {"kind", "items"}) || !readArray(v, w, "items", items, Need::Required)) return false;
    const Where at = w.field("items");
    // countItems has to accept the length before resize allocates for it. The items are then
    // filled in place, and each one widens out.bounds.
    if (!countItems(at, items->size())) return false;
    out.items.resize(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!readShapeItem((*items)[i], at.item(i), out.items[i], out.bounds)) return false;
    }
    return true;
}

// Reads an array of exactly as many numbers as there are ranges, each held to its own range. out
// must have room for that many; the callers pass arrays of four and two. form is the text shown
// after "expected". On failure the numbers before the bad one have already been written.
bool Reader::readNumbers(const json& v, const Where& w, std::string_view form, std::initializer_list<NumberRange> ranges,
                         double* out) {
    if (!v.is_array() || v.size() != ranges.size()) return fail(w, "expected " + std::string(form));
    std::size_t i = 0;
    for (const NumberRange& range : ranges) {
        if (!number(v[i], w.item(i), range, out[i])) return false;
        ++i;
    }
    return true;
}

bool Reader::readShapeItem(const json& v, const Where& w, ShapeItem& out, Box& bounds) {
    if (!isObject(v, w) || !onlyKeys(v, w, {"rect", "radius", "ellipse", "polygon", "path", "fill", "fillAlpha",
                                            "stroke", "strokeAlpha", "strokeWidth"}))
        return false;
    const json* rect = member(v, "rect");
    const json* ellipse = member(v, "ellipse");
    const json* polygon = member(v, "polygon");
    const json* path = member(v, "path");
    // Each comparison counts as 0 or 1, so the sum is the number of outlines given, and both none
    // and two are refused. This is why the last else below can use path without a null test.
    if ((rect != nullptr) + (ellipse != nullptr) + (polygon != nullptr) + (path != nullptr) != 1)
        return fail(w, "expected exactly one of \"rect\", \"ellipse\", \"polygon\" or \"path\"");
    if (rect == nullptr && member(v, "radius") != nullptr) return fail(w.field("radius"), "only a rect has a radius");

    Box box;
    if (rect != nullptr || ellipse != nullptr) {
        out.type = rect != nullptr ? ShapeItem::Type::Rect : ShapeItem::Type::Ellipse;
        double xywh[4];
        const Where at = w.field(rect != nullptr ? "rect" : "ellipse");
        if (!readNumbers(rect != nullptr ? *rect : *ellipse, at, "[x, y, width, height]",
                         {kCoordinate, kCoordinate, kLength, kLength}, xywh))
            return false;
        out.x = xywh[0];
        out.y = xywh[1];
        out.w = xywh[2];
        out.h = xywh[3];
        // An ellipse passes through here too, but one with a radius was refused above, so only a
        // rect can get a value.
        if (!readNumber(v, w, "radius", kLength, out.radius)) return false;
        box = Box::of(out.x, out.y, out.w, out.h);
    } else if (polygon != nullptr) {
        out.type = ShapeItem::Type::Polygon;
        const Where at = w.field("polygon");
        if (!polygon->is_array() || polygon->size() < 3) return fail(at, "expected 3 or more points [[x, y], ...]");
        if (!countItems(at, polygon->size())) return false;
        out.points.resize(polygon->size());
        for (std::size_t i = 0; i < polygon->size(); ++i) {
            double xy[2];
            if (!readNumbers((*polygon)[i], at.item(i), "a point [x, y]", {kCoordinate, kCoordinate}, xy)) return false;
            out.points[i] = {xy[0], xy[1]};
            box.add(out.points[i]);
        }
    } else {
        out.type = ShapeItem::Type::Path;
        if (!path->is_string()) return fail(w.field("path"), "expected a string, got " + describe(*path));
        if (!readPath(path->get_ref<const std::string&>(), w.field("path"), out, box)) return false;
    }

    double fillAlpha = 1, strokeAlpha = 1;
    if (!readColour(v, w, "fill", out.fill) || !readNumber(v, w, "fillAlpha", kAlpha, fillAlpha) ||
        !readColour(v, w, "stroke", out.stroke) || !readNumber(v, w, "strokeAlpha", kAlpha, strokeAlpha) ||
        !readNumber(v, w, "strokeWidth", {0, kMaxStrokeWidth, true}, out.strokeWidth))
        return false;
    // An alpha or width is refused when the paint it belongs to is absent. The test asks for the
    // key itself, because the value read above looks the same whether the default was written out
    // or left out.
    if (!out.fill && member(v, "fillAlpha") != nullptr) return fail(w.field("fillAlpha"), "given without \"fill\"");
    if (!out.stroke && member(v, "strokeAlpha") != nullptr) return fail(w.field("strokeAlpha"), "given without \"stroke\"");
    if (!out.stroke && member(v, "strokeWidth") != nullptr) return fail(w.field("strokeWidth"), "given without \"stroke\"");
    if (out.fill) out.fill->alpha = fillAlpha;
    if (out.stroke) {
        out.stroke->alpha = strokeAlpha;
        // The stroke is centred on the outline, so half of it lies outside: a strokeWidth of 4
        // grows the box by 2, the default of 1 by 0.5. This has to happen before the box is added
        // to bounds, which include strokes.
        box = box.grown(out.strokeWidth / 2);
    }
    bounds.add(box);
    return true;
}

// Path text: absolute commands M, L, Q, C and Z, each followed by its numbers, separated by spaces
// or commas ("M 0 0 L 10,0 Q 20 0 20 10 Z"); a command letter may also touch its first number.
bool Reader::readPath(std::string_view text, const Where& w, ShapeItem& out, Box& box) {
    const auto isSeparator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t pos = 0;
    const auto skip = [&] {
        while (pos < text.size() && isSeparator(text[pos])) ++pos;
    };
    const auto at = [&](std::size_t p) { return " at character " + std::to_string(p + 1); };
    skip();
    // Each turn takes one letter and the full set of its numbers. Further numbers do not repeat
    // the last command: in "M 0 0 10 10" the third number stands where a letter is expected and is
    // refused at character 7.
    while (pos < text.size()) {
        PathCommand command;
        int points = 0;
        const char letter = text[pos];
        switch (letter) {
            case 'M': command.op = PathCommand::Op::Move; points = 1; break;
            case 'L': command.op = PathCommand::Op::Line; points = 1; break;
            case 'Q': command.op = PathCommand::Op::Quad; points = 2; break;
            case 'C': command.op = PathCommand::Op::Cubic; points = 3; break;
            case 'Z': command.op = PathCommand::Op::Close; points = 0; break;
            default: return fail(w, "expected one of the commands M, L, Q, C, Z" + at(pos));
        }
        if (out.path.empty() && letter != 'M') return fail(w, "a path must start with M");
        ++pos;
        for (int i = 0; i < points * 2; ++i) {
            skip();
            const std::size_t start = pos;
            double value = 0;
            // from_chars ignores the locale and stops at the first character that cannot belong to
            // the number, so "L10-5" reads as 10 and -5 without a separator. It accepts "inf" and
            // "nan", which isfinite turns away, and rejects a leading "+". At the end of the text
            // it gets an empty range and fails, so a command short of numbers is refused.
            const auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
            // The message writes the limits out by hand, so it has to be changed along with
            // kMaxCoordinate.
            if (ec != std::errc() || !std::isfinite(value) || std::abs(value) > kMaxCoordinate)
                return fail(w, "expected a number from -1e+06 to 1e+06" + at(start));
            pos = static_cast<std::size_t>(end - text.data());
            // Even turns fill x and odd ones y: for Q the four numbers go to p[0].x, p[0].y,
            // p[1].x and p[1].y.
            double& coord = i % 2 == 0 ? command.p[i / 2].x : command.p[i / 2].y;
            coord = value;
        }
        // Control points go into the box along with end points. A curve stays within the hull of
        // its points, so the box holds it but can be larger: "M 0 0 Q 10 20 20 0" gives a box 20
        // high, while the curve reaches only 10.
        for (int i = 0; i < points; ++i) box.add(command.p[i]);
        // Commands are counted one at a time, as their number is not known until the text has been
        // read.
        if (!countItems(w, 1)) return false;
        out.path.push_back(command);
        skip();
    }
    // Reached without a command when the text is empty or holds only separators.
    if (out.path.empty()) return fail(w, "a path must start with M");
    return true;
}

bool Reader::readPicture(const json& v, const Where& w, PictureDef& out) {
    return onlyKeys(v, w, {"kind", "file", "width", "height"}) &&
           readAsset(v, w, "file", {".png", ".svg"}, out.file, out.resolved) &&
           readNumber(v, w, "width", kBoxSize, out.width, Need::Required) &&
           readNumber(v, w, "height", kBoxSize, out.height, Need::Required);
}

bool Reader::readText(const json& v, const Where& w, TextDef& out) {
    if (!onlyKeys(v, w, {"kind", "text", "font", "size", "bold", "color", "width", "height", "align"}) ||
        !readString(v, w, "text", out.text, Need::Required) || !readString(v, w, "font", out.font, Need::Required))
        return false;
    if (out.font.empty() || out.font.size() > kMaxFontNameBytes ||
        std::any_of(out.font.begin(), out.font.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); }))
        return fail(w.field("font"), "expected a font family name of 1 to 256 bytes");
    std::optional<Rgb> color;
    std::string align = "left";
    if (!readNumber(v, w, "size", {1, kMaxTextSize}, out.size) || !readBool(v, w, "bold", out.bold) ||
        !readColour(v, w, "color", color) || !readNumber(v, w, "width", kBoxSize, out.width, Need::Required) ||
        !readNumber(v, w, "height", kBoxSize, out.height, Need::Required) || !readString(v, w, "align", align))
        return false;
    if (color) out.color = *color;
    if (align == "left") out.align = TextAlign::Left;
    else if (align == "center") out.align = TextAlign::Center;
    else if (align == "right") out.align = TextAlign::Right;
    else return fail(w.field("align"), "expected \"left\", \"center\" or \"right\", got " + inQuotes(align));
    return true;
}

bool Reader::readTimeline(const json* v, const Where& w, TimelineDef& out) {
    out = {};
    if (v == nullptr) {
        // TimelineDef promises at least one scene, so a missing timeline still gets "scene1" over
        // its single frame.
        out.scenes.push_back({"scene1", 1, 1});
        return true;
    }
    // The order within this condition matters: frames comes first because readScenes compares the
    // scene total with it, and readLabels needs the scenes to tell which one holds a label.
    if (!isObject(*v, w) || !onlyKeys(*v, w, {"frames", "scenes", "labels", "place", "commands", "sounds"}) ||
        !readInt(*v, w, "frames", {1, limits_.maxFrames}, out.frames) || !readScenes(*v, w, out) ||
        !readLabels(*v, w, out))
        return false;

    const json* list = nullptr;
    if (!readArray(*v, w, "place", list)) return false;
    if (list != nullptr) {
        const Where at = w.field("place");
        if (!countItems(at, list->size())) return false;
        out.placements.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!readPlacement((*list)[i], at.item(i), out.frames, out.placements[i])) return false;
        }
    }
    // list is reused for three keys, so this relies on readArray setting it to null when the key
    // is missing; a pointer left over from "place" would be read as commands.
    if (!readArray(*v, w, "commands", list)) return false;
    if (list != nullptr) {
        const Where at = w.field("commands");
        if (!countItems(at, list->size())) return false;
        out.commands.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!readCommand((*list)[i], at.item(i), out.frames, out.commands[i])) return false;
        }
    }
    if (!readArray(*v, w, "sounds", list)) return false;
    if (list != nullptr) {
        const Where at = w.field("sounds");
        if (!countItems(at, list->size())) return false;
        out.sounds.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!readFrameSound((*list)[i], at.item(i), out.frames, out.sounds[i])) return false;
        }
    }
    return true;
}

bool Reader::readScenes(const json& v, const Where& w, TimelineDef& out) {
    const json* scenes = nullptr;
    if (!readArray(v, w, "scenes", scenes)) return false;
    if (scenes == nullptr) {
        out.scenes.push_back({"scene1", 1, out.frames});
        return true;
    }
    const Where at = w.field("scenes");
    if (!countItems(at, scenes->size())) return false;
    std::set<std::string, std::less<>> names;
    long long total = 0;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const Where here = at.item(i);
        const json& s = (*scenes)[i];
        SceneDef scene;
        if (!isObject(s, here) || !onlyKeys(s, here, {"name", "frames"}) ||
            !readString(s, here, "name", scene.name, Need::Required) ||
            !readInt(s, here, "frames", {1, limits_.maxFrames}, scene.count, Need::Required))
            return false;
        if (!isFrameName(scene.name)) return fail(here.field("name"), "expected 1 to 64 characters");
        if (!names.insert(scene.name).second) return fail(here.field("name"), "scene " + inQuotes(scene.name) + " given twice");
        // A scene starts right after the frames before it: counts of 10, 20 and 5 give first
        // frames 1, 11 and 31. total is a long long so that the sum does not wrap an int, and
        // first is cut to INT_MAX; a list that long fails the comparison below anyway, as
        // out.frames is an int.
        scene.first = static_cast<int>(std::min<long long>(total + 1, INT_MAX));
        total += scene.count;
        out.scenes.push_back(std::move(scene));
    }
    // This also refuses an empty array, whose total is 0 while a timeline has at least 1 frame.
    // Once it passes, the scenes cover the timeline without gap or overlap, which readLabels
    // counts on.
    if (total != out.frames)
        return fail(at, "the scenes have " + std::to_string(total) + " frames in all, but the timeline has " +
                            std::to_string(out.frames));
    return true;
}

bool Reader::readLabels(const json& v, const Where& w, TimelineDef& out) {
    const json* labels = nullptr;
    if (!readArray(v, w, "labels", labels)) return false;
    if (labels == nullptr) return true;
    const Where at = w.field("labels");
    if (!countItems(at, labels->size())) return false;
    // Maps a frame to the index of its label in out.labels. The loop counter serves as that index
    // because each earlier turn pushed exactly one label, and sorting waits until the loop is
    // done.
    std::unordered_map<int, std::size_t> byFrame;
    std::set<std::pair<std::size_t, std::string>, std::less<>> inScene;
    for (std::size_t i = 0; i < labels->size(); ++i) {
        const Where here = at.item(i);
        const json& l = (*labels)[i];
        LabelDef label;
        if (!isObject(l, here) || !onlyKeys(l, here, {"name", "frame"}) ||
            !readString(l, here, "name", label.name, Need::Required) ||
            !readInt(l, here, "frame", {1, out.frames}, label.frame, Need::Required))
            return false;
        if (!isFrameName(label.name)) return fail(here.field("name"), "expected 1 to 64 characters");
        if (const auto [it, fresh] = byFrame.emplace(label.frame, i); !fresh)
            return fail(here.field("frame"), "frame " + std::to_string(label.frame) + " already has label " +
                                                 inQuotes(out.labels[it->second].name));
        // Scenes are in frame order and cover every frame, so the last one starting at or before the
        // label's frame holds it.
        const auto scene = std::upper_bound(out.scenes.begin(), out.scenes.end(), label.frame,
                                            [](int f, const SceneDef& s) { return f < s.first; });
        // With scenes starting at 1, 11 and 31, a label on frame 15 makes upper_bound stop at
        // index 2, which gives scene index 1. The subtraction cannot go below 0, because the first
        // scene starts at 1 and the label's frame is at least 1.
        const std::size_t sceneIndex = static_cast<std::size_t>(scene - out.scenes.begin()) - 1;
        // The key is the pair of scene and name, so two scenes may each have a label of the same
        // name.
        if (!inScene.emplace(sceneIndex, label.name).second)
            return fail(here.field("name"), "label " + inQuotes(label.name) + " appears twice in scene " +
                                                inQuotes(out.scenes[sceneIndex].name));
        out.labels.push_back(std::move(label));
    }
    // The file may list labels in any order, but TimelineDef keeps them in frame order. No two
    // share a frame by now.
    std::stable_sort(out.labels.begin(), out.labels.end(),
                     [](const LabelDef& a, const LabelDef& b) { return a.frame < b.frame; });
    return true;
}

// Callers fill key beforehand, and a field that the object leaves out is meant to keep that value.
// readPlacement depends on this to carry values from one key to the next.
bool Reader::readTransform(const json& object, const Where& w, Key& key) {
    return readNumber(object, w, "x", kCoordinate, key.x) && readNumber(object, w, "y", kCoordinate, key.y) &&
           readNumber(object, w, "scaleX", kScale, key.scaleX) && readNumber(object, w, "scaleY", kScale, key.scaleY) &&
           readNumber(object, w, "rotation", kAnyFinite, key.rotation) &&
           readNumber(object, w, "alpha", kAlpha, key.alpha);
}

bool Reader::readPlacement(const json& v, const Where& w, int frames, PlacementDef& out) {
    if (!isObject(v, w) || !onlyKeys(v, w, {"symbol", "name", "from", "to", "x", "y", "scaleX", "scaleY", "rotation",
                                            "alpha", "visible", "keys"}) ||
        !readString(v, w, "symbol", out.symbol, Need::Required) || !readString(v, w, "name", out.name))
        return false;
    if (!isInstanceName(out.name)) return fail(w.field("name"), "expected up to 64 letters, digits or _");
    out.from = 1;
    out.to = frames;
    if (!readInt(v, w, "from", {1, frames}, out.from) || !readInt(v, w, "to", {1, frames}, out.to)) return false;
    if (out.from > out.to)
        return fail(w, "from " + std::to_string(out.from) + " is after to " + std::to_string(out.to));
    Key first;
    first.frame = out.from;
    if (!readTransform(v, w, first) || !readBool(v, w, "visible", out.visible)) return false;
    // The placement's own transform becomes the first key, at out.from, so out.keys is not empty
    // when the loop below calls back().
    out.keys.push_back(first);

    const json* keys = nullptr;
    if (!readArray(v, w, "keys", keys)) return false;
    if (keys == nullptr) return true;
    const Where at = w.field("keys");
    if (!countItems(at, keys->size())) return false;
    out.keys.reserve(keys->size() + 1);
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const Where here = at.item(i);
        const json& k = (*keys)[i];
        // Starts as a copy of the key before it, so a key states only what changes. With x 10 on
        // the placement, a key at frame 5 with x 50 and one at frame 9 with alpha 0, the last key
        // has x 50 and alpha 0.
        Key key = out.keys.back();
        if (!isObject(k, here) || !onlyKeys(k, here, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha"}) ||
            !readInt(k, here, "frame", {1, frames}, key.frame, Need::Required))
            return false;
        // The comparison is strict: a key on the placement's first frame, or on the same frame as
        // the key before it, is refused. Each pair of neighbouring keys is therefore at least one
        // frame apart.
        if (key.frame <= out.keys.back().frame)
            return fail(here.field("frame"), "key frame " + std::to_string(key.frame) + " must come after frame " +
                                                 std::to_string(out.keys.back().frame));
        if (key.frame > out.to)
            return fail(here.field("frame"), "key frame " + std::to_string(key.frame) +
                                                 " is after the placement's last frame " + std::to_string(out.to));
        if (!readTransform(k, here, key)) return false;
        out.keys.push_back(key);
    }
    return true;
}

bool Reader::readCommand(const json& v, const Where& w, int frames, CommandDef& out) {
    std::string action;
    if (!isObject(v, w) || !onlyKeys(v, w, {"frame", "do", "target"}) ||
        !readInt(v, w, "frame", {1, frames}, out.frame, Need::Required) ||
        !readString(v, w, "do", action, Need::Required))
        return false;
    if (action == "stop") out.kind = CommandDef::Kind::Stop;
    else if (action == "play") out.kind = CommandDef::Kind::Play;
    else if (action == "gotoAndStop") out.kind = CommandDef::Kind::GotoAndStop;
    else if (action == "gotoAndPlay") out.kind = CommandDef::Kind::GotoAndPlay;
    else
        return fail(w.field("do"),
                    "expected \"stop\", \"play\", \"gotoAndStop\" or \"gotoAndPlay\", got " + inQuotes(action));
    // target belongs to the two gotos alone: it is refused with stop or play and required with a
    // goto. Its range is the frames of the same timeline, so a jump cannot lead outside it.
    const bool jumps = out.kind == CommandDef::Kind::GotoAndStop || out.kind == CommandDef::Kind::GotoAndPlay;
    if (!jumps && member(v, "target") != nullptr)
        return fail(w.field("target"), "only gotoAndStop and gotoAndPlay take a target");
    return !jumps || readInt(v, w, "target", {1, frames}, out.target, Need::Required);
}

bool Reader::readFrameSound(const json& v, const Where& w, int frames, FrameSoundDef& out) {
    return isObject(v, w) && onlyKeys(v, w, {"frame", "sound"}) &&
           readInt(v, w, "frame", {1, frames}, out.frame, Need::Required) &&
           readString(v, w, "sound", out.sound, Need::Required);
}

}  // namespace reading

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace reading;

// oneLine is applied to the joined text, so a long request path counts towards the length limit
// too. An empty path gets no prefix.
ReadResult failure(std::string_view requestPath, std::string_view why) {
    ReadResult r;
    r.error = oneLine(requestPath.empty() ? std::string(why) : std::string(requestPath) + ": " + std::string(why));
    return r;
}

ReadResult parse(std::string_view text, const fs::path& installDir, std::string_view requestPath,
                 const ReadLimits& limits) {
    // Tested here as well as in readScreenFile, because parseScreenFile can be given text directly
    // and because a file can grow between the moment its size is taken and the read.
    if (text.size() > limits.maxFileBytes)
        return failure(requestPath, "file is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                                        std::to_string(limits.maxFileBytes));
    // The products and the sum stop at SIZE_MAX instead of wrapping, since a wrapped limit could
    // come out tiny. Limits of 1000 items and 100 symbols give 16000 + 1600 = 17600 values.
    const std::size_t perItem = limits.maxItems > SIZE_MAX / kValuesPerItem ? SIZE_MAX : limits.maxItems * kValuesPerItem;
    const std::size_t perSymbol =
        limits.maxSymbols > SIZE_MAX / kValuesPerItem ? SIZE_MAX : limits.maxSymbols * kValuesPerItem;
    const std::size_t maxValues = perItem > SIZE_MAX - perSymbol ? SIZE_MAX : perItem + perSymbol;

    json root;
    std::string error;
    if (!parseLimitedJson(text, limits.maxDepth, maxValues, root, error)) return failure(requestPath, error);
    // The document can be changed only while it is being filled; the result then takes it over as
    // a pointer to const. One that fails halfway is dropped here and does not reach the caller.
    auto doc = std::make_shared<ScreenDocument>();
    doc->path = std::string(requestPath);
    Reader reader(installDir, limits);
    if (!reader.readDocument(root, *doc)) return failure(requestPath, reader.error());
    ReadResult r;
    r.document = std::move(doc);
    return r;
}

}  // namespace

ReadResult parseScreenFile(std::string_view text, const fs::path& installDir, std::string_view requestPath,
                           const ReadLimits& limits) {
    // parse returns the problems it finds as results; this turns what is thrown, such as a failed
    // allocation, into the same form. std::exception is caught first because it brings a text to
    // add.
    try {
        return parse(text, installDir, requestPath, limits);
    } catch (const std::exception& e) {
        return failure(requestPath, std::string("cannot read: ") + e.what());
    } catch (...) {
        return failure(requestPath, "cannot read");
    }
}

ReadResult readScreenFile(const fs::path& installDir, std::string_view requestPath, const ReadLimits& limits) {
    try {
        // A trailing slash would leave a file name made of the extension alone.
        if (requestPath.empty() || requestPath.back() == '/') return failure(requestPath, "not a screen path");
        std::string why;
        const fs::path file = resolveInInstall(installDir, std::string(requestPath) + std::string(kScreenFileExtension), why);
        if (file.empty()) return failure(requestPath, why);
        std::error_code ec;
        const fs::file_status st = fs::status(file, ec);
        if (!fs::exists(st)) return failure(requestPath, "file not found");
        // Tested before the file is opened, so a directory or a device is not read as a screen.
        if (!fs::is_regular_file(st)) return failure(requestPath, "not a regular file");
        const std::uintmax_t size = fs::file_size(file, ec);
        if (ec) return failure(requestPath, "cannot read: " + ec.message());
        if (size > limits.maxFileBytes)
            return failure(requestPath, "file is " + std::to_string(size) + " bytes, more than the limit of " +
                                            std::to_string(limits.maxFileBytes));
        std::ifstream in(file, std::ios::binary);
        if (!in) return failure(requestPath, "cannot open the file");
        // Read at most one byte past the limit, in case the file grew since its size was taken.
        std::string text(static_cast<std::size_t>(size) + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // The buffer is one byte larger than the file was, so the read normally runs into the end
        // and sets eofbit and failbit; only bad() is therefore taken as an error. gcount tells how
        // many bytes came, and resize drops the spare one.
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return failure(requestPath, "cannot read the file");
        return parseScreenFile(text, installDir, requestPath, limits);
    } catch (const std::exception& e) {
        return failure(requestPath, std::string("cannot read: ") + e.what());
    } catch (...) {
        return failure(requestPath, "cannot read");
    }
}

}  // namespace rt
