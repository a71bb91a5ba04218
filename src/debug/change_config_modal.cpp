/*
 * Shows the loaded tables as a list of toggles and the chosen one as a grid. Switching a toggle
 * rebuilds the grid with a header and a first page, and scrolling to the end adds further pages.
 * Save walks the lines built so far and writes their inputs into the rows. Each line holds a plain
 * pointer to its row, which relies on tables never being resized after loading.
 */
#include "debug/change_config_modal.h"

#include "config/tables.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {
namespace {

constexpr std::string_view kTableList = "TableList/Viewport/Content";
constexpr std::string_view kGrid = "ConfigList/Viewport/Content";
constexpr std::string_view kPlainCell = "Prefabs/Enter/Config/TextCell";
constexpr std::string_view kInputCell = "Prefabs/Enter/Config/InputField";
constexpr std::string_view kTablePrefix = "Tb";

constexpr float kFieldWidth = 300;
constexpr float kIdWidth = 100;
constexpr float kNameWidth = 500;
constexpr float kRowHeight = 60;

bool IsShown(const cfg::Column& column) { return !column.name.starts_with('_'); }

float WidthOf(const cfg::Column& column) {
  if (column.name == "Id") return kIdWidth;
  if (column.name == "Name") return kNameWidth;
  return kFieldWidth;
}

// Only text can take what was typed, and a row's key stays what the table looks it up by.
bool IsEditable(const cfg::TableBase& table, const cfg::Column& column) {
  // GlobalConfig is keyed by Name, so both its Id and its Name stay fixed. Numbers and lists fail
  // the string test and get plain cells.
  return std::holds_alternative<std::string*>(column.field) && column.name != "Id" &&
         column.name != table.KeyColumn();
}

Object& AddCell(Object& row, std::string_view cellTemplate, const cfg::Column& column) {
  Object& cell = Instantiate(cellTemplate, row);
  // Save finds the column through this name, so it must stay the exact column name.
  cell.SetName(std::string(column.name));
  cell.Get<Widget>().SetSize({WidthOf(column), kRowHeight});
  return cell;
}

void AddPlainCell(Object& row, const cfg::Column& column, const std::string& text) {
  BaseUi::SetLabel(AddCell(row, kPlainCell, column), text);
}

}  // namespace

void ChangeConfigModal::OnCreate() {
  AddCloseListener("Mask", /*sound=*/{});
  AddEventListener("Save").OnClick(this, &ChangeConfigModal::Save);
}

void ChangeConfigModal::OnStart() {
  _scroll = Child("ConfigList").Get<ScrollView>();
  _scroll->OnScrolled.Connect(this, &ChangeConfigModal::OnScroll);
}

void ChangeConfigModal::OnActiveModal() {
  std::vector<std::string> names;
  for (const cfg::TableBase* table : Tables().All()) {
    if (table->Name().starts_with(kTablePrefix)) names.emplace_back(table->Name());
  }
  Get<ListContext>(kTableList).RefreshWithToggle(names, [this](const std::string& name, Object& item) {
    // ChosenTable reads the table back from this name.
    item.SetName(name);
    SetLabel(item, name);
    // The handler ignores the new state and asks the group which toggle is active.
    item.Get<Toggle>().OnChanged.Connect(this, [this](bool) { RebuildGrid(); });
  });
  RebuildGrid();
}

cfg::TableBase* ChangeConfigModal::ChosenTable() const {
  const Ref<Toggle> chosen = Child(kTableList).Get<ToggleGroup>().ActiveToggle();
  return chosen ? &Tables().Named(chosen->Self().Name()) : nullptr;
}

void ChangeConfigModal::RebuildGrid() {
  _table = ChosenTable();
  // Drops the pointers into the previous table. Text typed there but not saved can no longer reach
  // its rows.
  _gridRows.clear();
  auto& grid = Get<ListContext>(kGrid);
  SetShown("Hint", !_table);
  if (!_table) return grid.Refresh(std::vector<int>(), [](int, Object&) {});

  std::vector<cfg::Column> header = _table->BlankRow()->Columns();
  // Counts each column at the common width. Id and Name together still fit exactly: 100 + 500 is 2
  // × 300. Columns hidden by IsShown are counted too.
  const float width = static_cast<float>(header.size()) * kFieldWidth;
  grid.Get<Widget>().SetWidth(width);
  // The single element makes one header line. It is not entered in _gridRows, so neither Save nor
  // the page count sees it.
  grid.Refresh(std::views::single(0), [&](int, Object& row) {
    row.Get<Widget>().SetSize({width, kRowHeight});
    for (const cfg::Column& column : header) {
      if (IsShown(column)) AddPlainCell(row, column, std::string(column.name));
    }
  });
  if (_scroll) _scroll->ScrollToStart();
  AddPage();
}

void ChangeConfigModal::AddPage() {
  if (!_table) return;
  // The lines built so far mark where the next page starts. A table of 100 rows gives 0 to 39, 40
  // to 79 and 80 to 99; after that both bounds are 100 and nothing is added.
  const size_t from = _gridRows.size();
  const size_t to = std::min(_table->Size(), from + kPageRows);
  auto& grid = Get<ListContext>(kGrid);
  grid.Add(std::views::iota(from, to), [this](size_t index, Object& view) {
    cfg::Row& row = _table->RowAt(index);
    std::vector<cfg::Column> columns = row.Columns();
    view.Get<Widget>().SetSize({static_cast<float>(columns.size()) * kFieldWidth, kRowHeight});
    for (const cfg::Column& column : columns) {
      if (!IsShown(column)) continue;
      if (!IsEditable(*_table, column)) {
        AddPlainCell(view, column, column.Text());
        continue;
      }
      AddCell(view, kInputCell, column).Get<TextField>().SetText(column.Text());
    }
    _gridRows.push_back({view, &row});
  });
}

void ChangeConfigModal::OnScroll() {
  // A vertical position of 0 or less counts as the end of the list.
  if (_scroll && _scroll->NormalizedPosition().y <= 0) AddPage();
}

void ChangeConfigModal::Save() {
  if (!_table) return;
  for (const GridRow& line : _gridRows) {
    if (!line.view) continue;
    for (const Ref<Object>& cell : line.view->Children()) {
      // Plain cells have no text field and are skipped. Each input is written back whether or not
      // it was changed.
      const Ref<TextField> input = cell->TryGet<TextField>();
      if (!input) continue;
      line.row->GetColumn(cell->Name()).SetText(input->Text());
    }
  }
}

}  // namespace velkaro
