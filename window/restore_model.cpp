// The restore window's decisions: the offers and their captions, the layout for as many
// products as it lists, its boxes, buttons and keys.
#include "window/restore_model.h"

#include "run/restore_run.h"

#include <algorithm>

namespace quill::window {

namespace {

// The restore controls' position in their enum doubles as their index into the control table and
// into the state's array.
constexpr std::size_t index_of(RestoreControl control) { return static_cast<std::size_t>(control); }

// Depends on Product1 to Product8 lying next to each other in the enum; box_set ignores every
// control outside that range.
bool is_product_box(RestoreControl control) {
    return control >= RestoreControl::Product1 && control <= RestoreControl::Product8;
}

// How far the buttons and the window's bottom move up for the products not listed.
int rise(std::size_t products) {
    return static_cast<int>(kTargetCount - products) * kRestoreRowPitch;
}

} // namespace

std::string restore_offer_text(const TargetRow& target, const std::optional<Holding>& previous) {
    // With no record for this target, the caption shows kUnknownCycle; otherwise it shows the
    // first category's cycle.
    const std::string first = previous ? previous->cycles.front() : kUnknownCycle;
    // When there is no record, or every category's cycle equals the first one, the caption reads
    // "cycle X"; otherwise cycles_text spells out each category's cycle.
    const bool one_cycle = !previous || std::ranges::all_of(previous->cycles, [&](const auto& c) {
        return c == first;
    });
    const std::string cycles = one_cycle ? "cycle " + first : cycles_text(previous);
    return std::string(target.caption) + " (" + cycles + ")";
}

std::vector<RestoreOffer> restore_offers(const std::string& work_folder) {
    // The record is read once for all products; if it is absent, every offer falls back to the
    // unknown cycle.
    const std::optional<HoldingsRecord> record = read_holdings_record(work_folder);
    std::vector<RestoreOffer> offers;
    for (const ProductIndex product : kProductIndices) {
        if (!has_previous_database(work_folder, product)) continue;
        const TargetRow& target = TargetTable[product];
        offers.push_back({product, restore_offer_text(target, record ? record->previous(target)
                                                                     : std::nullopt)});
    }
    return offers;
}

Rect restore_place(RestoreControl control, std::size_t products) {
    Rect place = kRestoreControls[index_of(control)].rect;
    // Only the two buttons move up; the product boxes keep their places from the table.
    if (control == RestoreControl::Restore || control == RestoreControl::Cancel)
        place.top -= rise(products);
    return place;
}

int restore_client_height(std::size_t products) { return kRestoreClientHeight - rise(products); }

RestoreModel::RestoreModel(std::vector<RestoreOffer> offers) : offers_(std::move(offers)) {
    state_.products = offers_.size();
    // Slots fill from the top in offer order, and each listed box starts checked; hidden boxes
    // stay unchecked so they cannot enable Restore.
    for (std::size_t slot = 0; slot < kTargetCount; ++slot) {
        ControlState& box = state_[product_slot(slot)];
        box.visible = slot < offers_.size();
        box.checked = box.visible;
        if (box.visible) state_.product_texts[slot] = offers_[slot].text;
    }
}

void RestoreModel::open(RestoreView& view) {
    view_ = &view;
    draw();
}

void RestoreModel::draw() {
    // This is recomputed on every drawing, so unchecking the last box greys out Restore straight
    // away.
    state_[RestoreControl::Restore].enabled =
        std::ranges::any_of(state_.controls, &ControlState::checked);
    if (view_) view_->draw(state_);
}

void RestoreModel::box_set(RestoreControl box, bool checked) {
    if (!is_product_box(box) || !state_[box].visible) return;
    state_[box].checked = checked;
    draw();
}

void RestoreModel::pressed(RestoreControl button) {
    // After closing, and for a disabled Restore (nothing checked), a press changes nothing.
    if (state_.closed || !state_[button].enabled) return;
    if (button == RestoreControl::Restore) {
        TargetSelection chosen{};
        for (std::size_t slot = 0; slot < offers_.size(); ++slot)
            chosen[offers_[slot].product] = state_[product_slot(slot)].checked;
        chosen_ = chosen;
        close();
    }
    if (button == RestoreControl::Cancel) close();
}

void RestoreModel::escape_pressed() { pressed(RestoreControl::Cancel); }

void RestoreModel::enter_pressed(std::optional<RestoreControl> focus) {
    const bool on_button =
        focus && (*focus == RestoreControl::Restore || *focus == RestoreControl::Cancel);
    // Enter on a product box, or with no focus, presses Restore, which pressed() ignores while
    // nothing is checked.
    pressed(on_button ? *focus : RestoreControl::Restore);
}

// Closing this way leaves chosen_ empty, so the caller restores nothing.
void RestoreModel::close_asked() { close(); }

void RestoreModel::close() {
    state_.closed = true;
    draw();
}

} // namespace quill::window
