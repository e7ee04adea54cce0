// The main window's state and its decisions outside a run: the command line, detection, the
// boxes, RUN's rule, the buttons and keys, and the unattended start.
#include "window/main_window_model.h"

#include "app/command_line.h"
#include "app/error.h"
#include "app/file_system.h"
#include "app/work_folder.h"
#include "window/folder_text.h"
#include "window/holdings_tips.h"
#include "window/texts.h"

namespace quill::window {

namespace {

// Airports is taken away by hiding its box, the others by disabling theirs.
bool offered(const MainWindowState& state, Category category) {
    const ControlState& box = state[category_box(category)];
    return category == Category::Airports ? box.visible : box.enabled;
}

} // namespace

MainWindowModel::MainWindowModel(WindowView& view, std::vector<std::string> parameters)
    : view_(view), parameters_(std::move(parameters)), work_folder_(make_work_folder()) {
    update_run_button();
}

void MainWindowModel::draw() { view_.draw(state_); }

std::string MainWindowModel::folder() const { return folder_named(state_.folder_text); }

TargetSelection MainWindowModel::selected_targets() const {
    TargetSelection selected{};
    for (const ProductIndex product : kProductIndices) {
        const ControlState& box = state_[target_box(product)];
        selected[product] = box.enabled && box.checked;
    }
    return selected;
}

CategorySelection MainWindowModel::selected_categories() const {
    CategorySelection selected{};
    for (const Category category : kCategories)
        selected[quill::index_of(category)] =
            offered(state_, category) && state_[category_box(category)].checked;
    return selected;
}

// An unattended start is armed whatever the folder: when the timer runs out, a folder that
// offers nothing to run ends the program rather than leaving it waiting for a click.
void MainWindowModel::shown() {
    auto_run_ = false;
    set_width(Width::Narrow);
    if (!read_command_line()) return;
    detect_target_databases();
    detect_source_files();
    describe_holdings();
    if (auto_run_) {
        // The run reads the boxes' own states, which hiding the group keeps.
        if (names_a_source(folder())) state_[Control::TargetGroup].visible = false;
        state_.auto_start_armed = true;
    }
    draw();
}

// False when the position does not convert: then the rest of the first
// showing is left out, and the window stays centred.
bool MainWindowModel::read_command_line() {
    const StartOptions options = parse_command_line(parameters_);
    if (options.folder) set_folder_text(*options.folder);
    auto_run_ = options.auto_run;
    if (!options.left) return true;
    try {
        const WindowPosition position = convert_position(options);
        state_.corner = Point{position.left, position.top};
        return true;
    } catch (const Error& error) {
        draw();
        view_.show_message(MessageKind::Error, error.message());
        return false;
    }
}

void MainWindowModel::folder_edited(const std::string& text) {
    set_folder_text(text);
    draw();
}

bool MainWindowModel::takes_drop() const {
    return phase_ == RunPhase::Idle && state_.lets_use(Control::SourceFolder);
}

void MainWindowModel::dropped(const std::vector<std::string>& paths) {
    if (!takes_drop() || paths.empty()) return;
    folder_edited(paths.front());
}

void MainWindowModel::box_set(Control box, bool checked) {
    set_checked(box, checked);
    draw();
}

// The same text is no change and runs nothing.
void MainWindowModel::set_folder_text(const std::string& text) {
    if (text == state_.folder_text) return;
    state_.folder_text = text;
    take_folder();
}

void MainWindowModel::take_folder() {
    detect_source_files();
    describe_holdings();
    tell_folder();
    update_run_button();
}

// Every change of a checked state runs the box's handler, whoever made it.
void MainWindowModel::set_checked(Control box, bool checked) {
    if (state_[box].checked == checked) return;
    state_[box].checked = checked;
    update_run_button();
}

void MainWindowModel::set_available(Control box, bool available) {
    if (box == Control::Airports) {
        state_[box].visible = available;
    } else {
        state_[box].enabled = available;
    }
}

// A box whose database or file exists is offered and checked; otherwise it
// is unchecked first, then taken away, so a checked box is always available.
void MainWindowModel::offer(Control box, bool available) {
    if (available) set_available(box, true);
    set_checked(box, available);
    if (!available) set_available(box, false);
}

// RUN's one rule: it can be pressed between runs, with a product and a category checked. Only
// the checked states count.
void MainWindowModel::update_run_button() {
    bool any_target = false;
    for (const ProductIndex product : kProductIndices)
        any_target = any_target || state_[target_box(product)].checked;
    bool any_category = false;
    for (const Category category : kCategories)
        any_category = any_category || state_[category_box(category)].checked;
    state_[Control::Run].enabled = phase_ == RunPhase::Idle && any_target && any_category;
}

void MainWindowModel::detect_target_databases() {
    const TargetSelection found = detect_targets();
    for (const ProductIndex product : kProductIndices) offer(target_box(product), found[product]);
    update_run_button();
}

void MainWindowModel::detect_source_files() {
    const std::string folder = this->folder();
    for (const Category category : kCategories) {
        offer(category_box(category), offers_source_file(folder, category));
    }
}

// Installed products are those whose boxes were enabled at start-up; offered categories those
// whose boxes the folder made available.
void MainWindowModel::describe_holdings() {
    TargetSelection installed{};
    for (const ProductIndex product : kProductIndices)
        installed[product] = state_[target_box(product)].enabled;
    CategorySelection available{};
    for (const Category category : kCategories)
        available[quill::index_of(category)] = offered(state_, category);
    const HoldingsTips tips =
        window::describe_holdings(work_folder_, installed, folder(), available);
    for (const ProductIndex product : kProductIndices) {
        state_.tip(target_box(product)) = tips.targets[product];
        if (!last_failures_[product].empty())
            state_.tip(target_box(product)) += "\nLast run: " + last_failures_[product];
    }
    for (const Category category : kCategories)
        state_.tip(category_box(category)) = tips.categories[quill::index_of(category)];
}

// A folder text that offers nothing is told without a box, which would interrupt the typing: in
// a few words in the status bar, whole in its tip. An empty text, or a good folder, brings back
// the usual notice.
void MainWindowModel::tell_folder() {
    const bool named = !folder().empty();
    const std::optional<std::string> briefly =
        named ? nothing_to_run_briefly(folder()) : std::nullopt;
    state_.status = briefly.value_or(std::string(entry(Control::StatusBar).text));
    state_.tip(Control::StatusBar) = briefly ? nothing_to_run(folder()).value_or("") : "";
}

void MainWindowModel::holdings_changed() {
    describe_holdings();
    draw();
}

void MainWindowModel::pressed(Control button) {
    if (state_.shows(button) && state_.lets_use(button)) activate(button);
}

void MainWindowModel::escape_pressed() { pressed(Control::Exit); }

// Typing or pasting a folder ends with Enter: that must not press Exit. A run under way keeps the
// folder it has.
void MainWindowModel::enter_pressed(std::optional<Control> focus) {
    if (focus == Control::SourceFolder) {
        if (phase_ != RunPhase::Idle) return;
        take_folder();
        draw();
        return;
    }
    pressed(focus && is_button(*focus) ? *focus : default_button());
}

// The start timer fires once. RUN is activated whatever its state, unless the folder offers no
// category at all: nobody is there to read a box, so the calling program is told why.
void MainWindowModel::timer_ticked() {
    if (!state_.auto_start_armed) return;
    state_.auto_start_armed = false;
    draw();
    if (const std::optional<std::string> reason = nothing_to_run(folder())) {
        fail(*reason);
        return;
    }
    activate(Control::Run);
}

void MainWindowModel::activate(Control button) {
    if (button == Control::Run) run();
    if (button == Control::Exit) exit_program();
    if (button == Control::HelpButton) show_help();
    if (button == Control::FolderButton) choose_folder();
}

// The chooser opens at the folder the text names, when there is one.
void MainWindowModel::choose_folder() {
    const std::string named = this->folder();
    const std::optional<std::string> folder =
        view_.choose_folder(std::string(kFolderChooserTitle),
                            folder_exists(named) ? std::optional(named) : std::nullopt);
    if (folder) set_folder_text(*folder);
    draw();
}

void MainWindowModel::show_help() {
    state_.help_open = true;
    draw();
    help_place_ = view_.show_help(help_place_);
    state_.help_open = false;
    draw();
}

void MainWindowModel::exit_program() {
    state_.closed = true;
    draw();
    view_.close_window();
}

// A list line holds no line break: a message of several lines takes several.
void MainWindowModel::add_progress(const std::string& text) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        state_.progress.push_back(text.substr(start, end - start));
    state_.progress.push_back(text.substr(start));
    draw();
}

// The progress list lies beyond the left column: a frame thinner than the
// designed one would leave a strip of it inside the narrow window.
void MainWindowModel::set_width(Width width) {
    state_.width = width;
    state_[Control::ProgressList].visible = width == Width::Wide;
    draw();
}

} // namespace quill::window
