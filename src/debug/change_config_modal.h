#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class ScrollView;
namespace cfg {
class Row;
class TableBase;
}  // namespace cfg

// A developer's editor of the loaded tables: the rows of one table as a grid whose text cells can be changed
// and saved into the rows in memory, until the tables are loaded again. Nothing is written to disk. The rows
// come a page at a time as the grid is scrolled, so that even the language table opens at once.
class ChangeConfigModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/ChangeConfigModal";
  static constexpr int kPageRows = 40;

  void OnActiveModal() override;
  // Writes every edited cell into the row that its grid row shows.
  void Save();

 private:
  // A line of the grid and the row of the table that it shows.
  struct GridRow {
    Ref<Object> view;
    cfg::Row* row;
  };

  void OnCreate() override;
  void OnStart() override;
  cfg::TableBase* ChosenTable() const;
  void RebuildGrid();
  void AddPage();
  void OnScroll();

  cfg::TableBase* _table = nullptr;
  std::vector<GridRow> _gridRows;
  Ref<ScrollView> _scroll;
};

}  // namespace velkaro
