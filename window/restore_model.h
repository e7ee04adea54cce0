// The restore window without a toolkit: which products it offers and with what cycle, its
// boxes and buttons, its layout for the products it lists, and what the user chose.
#pragma once

#include "app/target_table.h"
#include "run/holdings_record.h"
#include "window/controls.h"
#include "window/window_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quill::window {

// A product the restore window offers: its place in the product table and its box's caption.
struct RestoreOffer {
    ProductIndex product{};
    std::string text;
    bool operator==(const RestoreOffer&) const = default;
};

// "<caption> (cycle 2603)" when the kept database holds one cycle in every category, otherwise
// each category's cycle as the headless tool's --list names them.
std::string restore_offer_text(const TargetRow& target, const std::optional<Holding>& previous);

// Every product with a previous database kept in the work folder, in table order, each with
// the cycle its kept database holds as the record says.
std::vector<RestoreOffer> restore_offers(const std::string& work_folder);

// Where a control lies when the window lists this many products (one to eight): the buttons
// follow the last product listed.
Rect restore_place(RestoreControl control, std::size_t products);
int restore_client_height(std::size_t products);

struct RestoreWindowState {
    std::array<ControlState, kRestoreControlCount> controls{};
    // The caption of each product box, from the top; the boxes below the last product listed
    // are hidden.
    std::array<std::string, kTargetCount> product_texts{};
    std::size_t products = 0;
    bool closed = false;

    ControlState& operator[](RestoreControl control) {
        return controls[static_cast<std::size_t>(control)];
    }
    const ControlState& operator[](RestoreControl control) const {
        return controls[static_cast<std::size_t>(control)];
    }
    bool operator==(const RestoreWindowState&) const = default;
};

// What the restore model asks of a toolkit's restore window.
class RestoreView {
public:
    virtual ~RestoreView() = default;
    // Puts the state on the screen before returning; a closed state ends the window's modal
    // loop.
    virtual void draw(const RestoreWindowState& state) = 0;
};

// The offers listed from the top, each checked; Restore can be pressed while one is checked.
// Restore, Cancel, Esc and the close button close the window; only Restore chooses.
class RestoreModel {
public:
    // One to kTargetCount offers.
    explicit RestoreModel(std::vector<RestoreOffer> offers);

    // The view the window is drawn on while it is open; drawn at once.
    void open(RestoreView& view);
    const RestoreWindowState& state() const { return state_; }

    // The window's events, as the view hands them in.
    void box_set(RestoreControl box, bool checked);
    void pressed(RestoreControl button);
    void escape_pressed();
    // Enter, with the control that has the keyboard focus, if any.
    void enter_pressed(std::optional<RestoreControl> focus);
    void close_asked();

    // The products to restore once the user has pressed Restore; nothing when the window was
    // closed otherwise.
    std::optional<TargetSelection> chosen() const { return chosen_; }

private:
    void draw();
    void close();

    std::vector<RestoreOffer> offers_;
    RestoreWindowState state_;
    RestoreView* view_ = nullptr;
    std::optional<TargetSelection> chosen_;
};

} // namespace quill::window
