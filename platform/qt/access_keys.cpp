/*
 * Chooses the access keys of a whole menu together, passing its captions as UTF-8 and matching
 * keys to captions by position.
 */
#include "platform/qt/access_keys.h"

#include <QAction>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/access_keys.h"
#include "platform/qt/qt_text.h"

QStringList with_access_keys(const QStringList& captions) {
  std::vector<std::string> utf8(static_cast<std::size_t>(captions.size()));
  std::transform(captions.begin(), captions.end(), utf8.begin(), to_utf8);
  // These views point into utf8, whose strings must stay unchanged until the keys are chosen.
  const std::vector<std::string_view> views(utf8.begin(), utf8.end());
  const std::vector<std::optional<AccessKey>> keys = choose_access_keys(views);
  QStringList result;
  for (std::size_t i = 0; i < utf8.size(); ++i) result << to_qstring(with_access_key_mark(utf8[i], keys[i]));
  return result;
}

void assign_access_keys(const QList<QAction*>& actions) {
  QStringList captions;
  // Expects unmarked texts: a second pass would double the '&' set by the first.
  for (const QAction* a : actions) captions << a->text();
  const QStringList marked = with_access_keys(captions);
  for (qsizetype i = 0; i < actions.size(); ++i) actions[i]->setText(marked[i]);
}
