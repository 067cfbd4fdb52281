/*
 * Checks how a group of captions gets its access keys. The first test runs a table of menus
 * through choose_access_keys, with chosen turning the results into strings that compare and print
 * easily. The other two check with_access_keys, which returns the captions with Qt's ampersand
 * marks put in. Both functions take a whole list, because a caption's key depends on those before
 * it.
 */
#include "platform/qt/access_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/access_keys.h"

namespace {

// Each caption's key as "character letter byte": where the chosen character stands (among the
// characters, as the page counts, and in bytes, as Qt's marks go) and the letter that chooses
// the item; "-" for none.
std::vector<std::string> chosen(const std::vector<std::string_view>& captions) {
  const std::vector<std::optional<AccessKey>> keys = choose_access_keys(captions);
  std::vector<std::string> shown(keys.size());
  std::transform(keys.begin(), keys.end(), shown.begin(), [](const std::optional<AccessKey>& key) {
    return key ? std::to_string(key->character) + " " + key->letter + " " + std::to_string(key->byte) : "-";
  });
  return shown;
}

}  // namespace

TEST(AccessKeys, EachItemTakesTheFirstLetterOrDigitNoEarlierItemHasTaken) {
  struct Menu {
    const char* name;
    std::vector<std::string_view> captions;
    std::vector<std::string> keys;
  };
  // Bytes run ahead of characters after non-ASCII text: in "– 2×ą" the dash takes three bytes and
  // the blank one, so the 2 is character 2 at byte 4. The invalid bytes stand in literals of their
  // own, as a hex escape would swallow the a or b after it.
  const std::vector<Menu> menus = {
      {"menu bar", {"Start", "Pauza", "Kontynuacja", "Koniec", "Pomoc"},
       {"0 S 0", "0 P 0", "0 K 0", "1 O 1", "2 M 2"}},
      {"help menu", {"Opis programu", "O programie"}, {"0 O 0", "2 P 2"}},
      {"Polish letters, without case", {"łza", "Łódź", "źle", "Źródło"}, {"0 Ł 0", "1 Ó 2", "0 Ź 0", "1 R 2"}},
      {"digits, signs and blanks", {"– 2×ą", "2 ą", "ĄĆ"}, {"2 2 4", "2 Ą 2", "1 Ć 2"}},
      {"nothing left to take", {"ab", "BA", "a-b", "…"}, {"0 A 0", "0 B 0", "-", "-"}},
      {"Latin letters beyond Polish", {"été", "Éa", "ÿ", "Ÿı", "i", "ß"},
       {"0 É 0", "1 A 2", "0 Ÿ 0", "1 I 2", "-", "0 ß 0"}},
      {"a byte that is no character", {"\xFF" "a", "\xC5" "b"}, {"1 A 1", "1 B 1"}},
  };
  // Letters are free again for each menu: O goes to Koniec in the bar and to Opis programu in the
  // help menu.
  for (const Menu& menu : menus) EXPECT_EQ(chosen(menu.captions), menu.keys) << menu.name;
}

TEST(AccessKeys, EachItemTakesItsFirstFreeCharacter) {
  const QStringList bar = with_access_keys({"Start", "Pauza", "Kontynuacja", "Koniec", "Pomoc"});
  EXPECT_EQ(bar, (QStringList{"&Start", "&Pauza", "&Kontynuacja", "K&oniec", "Po&moc"}));
  const QStringList help = with_access_keys({"Opis programu", "O programie"});
  EXPECT_EQ(help, (QStringList{"&Opis programu", "O &programie"}));
}

TEST(AccessKeys, CaseBlanksDigitsAmpersandsAndExhaustion) {
  // The ampersand in &B is doubled so that Qt shows it, and a third marks the B.
  EXPECT_EQ(with_access_keys({"ab", "A1", "&B", "aa"}), (QStringList{"&ab", "A&1", "&&&B", "aa"}));
  EXPECT_EQ(with_access_keys({"Łódź", "łza"}), (QStringList{"&Łódź", "ł&za"}));
}
