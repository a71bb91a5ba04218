/*
 * Loads each listed template and scene and checks that the text ids on their labels exist in the
 * language table. Both kinds go through the same check, with the file's name put in the failure
 * message.
 */
#include "engine/app/frame_loop.h"
#include "engine/core/error.h"
#include "engine/io/files.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/behaviours.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using TemplatesTest = ContentTest;

void ExpectTexts(const Template& loaded, const std::string& file) {
  for (const Ref<Label>& label : loaded.Prototype().AllInChildren<Label>()) {
    // An empty id passes, as a label need not take its words from the table.
    const std::string id = label->GetTextId().String();
    EXPECT_TRUE(id.empty() || Tables().TbLanguage.GetOrDefault(id))
        << file << " needs the text \"" << id << "\"";
  }
}

// Loading one finds its behaviours, pictures, skeletons and animations too.
TEST_F(TemplatesTest, EachLoadsAndHasItsTexts) {
  // Both sets of behaviours are registered before the first load, because loading a template looks
  // up the behaviours it names.
  RegisterEngineBehaviours();
  RegisterGameBehaviours();
  for (const std::string& path : ResourcesIn("templates", ".xml"))
    Guarded([&] { ExpectTexts(Template::Load(path), path); });
  for (const std::string& name : ResourcesIn("scenes", ".xml"))
    Guarded([&] { ExpectTexts(Template::LoadScene(name), name); });
}

}  // namespace
}  // namespace velkaro
