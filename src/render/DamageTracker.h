#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "runtime/Layer.h"
#include "runtime/Leaves.h"

namespace render {

// Finds the parts of the stage whose picture changed since the last frame, so that a frame
// redraws only those. It looks at every element that draws something and remembers where it drew
// and a value that changes with anything that alters its pixels. A drawing layer that only gained
// lines reports just the new lines.
class DamageTracker {
public:
    struct Damage {
        bool everything = false;
        std::vector<rt::Box> boxes;  // device pixels, whole numbers, inside the stage
    };
    // A text's box and ink in its own coordinates.
    using TextExtent = std::function<rt::Box(const rt::StaticText&)>;

    // Compares what the tree draws now with the last survey. The first survey, and the first
    // after forget(), reports everything.
    Damage survey(const rt::Element& root, const rt::Box& stage, const TextExtent& textExtent);
    void forget() {
        records_.clear();
        known_ = false;
    }

private:
    enum class Part { Content, Lines, Glow };
    struct Key {
        const void* element;
        Part part;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.element) * 3 + static_cast<std::size_t>(k.part);
        }
    };
    struct Record {
        std::uint64_t signature = 0;
        rt::Box box;
        std::uint64_t clears = 0;  // lines only: the layer's clear count and how many lines it had
        std::size_t count = 0;
    };
    void visit(const rt::Element& e, const rt::Matrix& parentDevice, std::uint64_t context, std::size_t index);
    void visitLines(const rt::Layer& layer, const rt::Matrix& device, std::uint64_t signature);
    void record(const Key& key, std::uint64_t signature, const rt::Box& box);
    void damage(const rt::Box& box);

    std::unordered_map<Key, Record, KeyHash> records_, next_;
    bool known_ = false;
    rt::Box stage_;
    const TextExtent* textExtent_ = nullptr;
    Damage found_;
};

}  // namespace render
