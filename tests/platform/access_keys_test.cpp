#include "platform/qt/access_keys.h"

#include <gtest/gtest.h>

TEST(AccessKeys, EachItemTakesItsFirstFreeCharacter) {
  const QStringList bar = with_access_keys({"Start", "Pauza", "Kontynuacja", "Koniec", "Pomoc"});
  EXPECT_EQ(bar, (QStringList{"&Start", "&Pauza", "&Kontynuacja", "K&oniec", "Po&moc"}));
  const QStringList help = with_access_keys({"Opis programu", "O programie"});
  EXPECT_EQ(help, (QStringList{"&Opis programu", "O &programie"}));
}

TEST(AccessKeys, CaseBlanksDigitsAmpersandsAndExhaustion) {
  EXPECT_EQ(with_access_keys({"ab", "A1", "&B", "aa"}), (QStringList{"&ab", "A&1", "&&&B", "aa"}));
  EXPECT_EQ(with_access_keys({"Łódź", "łza"}), (QStringList{"&Łódź", "ł&za"}));
}
