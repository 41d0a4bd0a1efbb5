#include "shell/memory_overlay.hpp"

#include "engine/engine.hpp"

#include <fmt/core.h>

namespace wavora {

namespace {

constexpr Point firstLine{10, 55};
constexpr double lineHeight = 20;
constexpr Colour red{1, 0, 0};
constexpr Millis frameTime = 1000ms / 60.0;
constexpr double kilobyte = 1024;

} // namespace

MemoryOverlay::MemoryOverlay(Engine& engine, bool _DEBUG) : engine_(engine) {
    if (!_DEBUG) {
        return;
    }
    group_ = engine.stage.top->addGroup();
    for (Point place = firstLine; const char* label : {"MemUsage: ", "TexMem:   ", "OnTime:   "}) {
        lines_.push_back(group_->addText(label, {.size = 20}, red));
        lines_.back()->moveTo(place);
        place.y += lineHeight;
    }
    frames_.add(engine.clock.every(frameTime, [this] { measure(); }));
}

void MemoryOverlay::measure() const {
    const auto memory = static_cast<double>(engine_.devices.system.memoryBytes());
    const auto textures = static_cast<double>(engine_.devices.graphics.textureBytes());
    lines_[0]->setText(fmt::format("MEMORY= {:.4f} KB", memory / kilobyte));
    // Divided by 1024 twice, so 3145728 bytes read as 3.000000.
    lines_[1]->setText(fmt::format("TEXTURE= {:f}", textures / kilobyte / kilobyte));
    // The cast drops the fraction: 61.9 seconds show as 61.
    lines_[2]->setText(fmt::format("ON TIME= {}", static_cast<unsigned>(engine_.clock.now() / 1s)));
    for (const Ref<Text>& line : lines_) {
        // With the anchor at the left edge, a line grows to the right only as its text changes
        // length.
        line->anchor.x = 0;
    }
    group_->toFront();
}

} // namespace wavora
