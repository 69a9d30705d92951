#pragma once
// The screen-file reader's view of a whole document: symbols, timelines and the checks that span
// the document (references between symbols, nesting).
#include "FieldReader.h"

namespace rt::reading {

// Checks a document against the format and fills a ScreenDocument; the first fault ends the read.
class Reader : public FieldReader {
public:
    Reader(const std::filesystem::path& installDir, const ReadLimits& limits) : FieldReader(installDir, limits) {}

    bool readDocument(const json& root, ScreenDocument& doc);

private:
    // The parts of a screen.
    bool readStage(const json& v, const Where& w, StageDef& out);
    bool readFonts(const json& v, const Where& w, std::vector<std::filesystem::path>& out);
    bool readLibrary(const json& v, const Where& w, ScreenDocument& doc);
    bool readSymbol(const json& v, const Where& w, SymbolDef& out);
    bool readButton(const json& v, const Where& w, ButtonDef& out);
    bool readShape(const json& v, const Where& w, ShapeDef& out);
    bool readShapeItem(const json& v, const Where& w, ShapeItem& out, Box& bounds);
    bool readNumbers(const json& v, const Where& w, std::string_view form, std::initializer_list<NumberRange> ranges,
                     double* out);
    bool readPath(std::string_view text, const Where& w, ShapeItem& out, Box& box);
    bool readPicture(const json& v, const Where& w, PictureDef& out);
    bool readText(const json& v, const Where& w, TextDef& out);
    bool readTimeline(const json* v, const Where& w, TimelineDef& out);
    bool readScenes(const json& v, const Where& w, TimelineDef& out);
    bool readLabels(const json& v, const Where& w, TimelineDef& out);
    bool readPlacement(const json& v, const Where& w, int frames, PlacementDef& out);
    bool readTransform(const json& object, const Where& w, Key& key);
    bool readCommand(const json& v, const Where& w, int frames, CommandDef& out);
    bool readFrameSound(const json& v, const Where& w, int frames, FrameSoundDef& out);

    // Checks over the whole document.
    bool checkReferences(const ScreenDocument& doc);
    bool checkTimelineReferences(const ScreenDocument& doc, const TimelineDef& t, const Where& w);
    bool checkLook(const ScreenDocument& doc, std::string_view look, const Where& w);
    bool checkNesting(const ScreenDocument& doc);
};

}  // namespace rt::reading
