#pragma once
// The rich-text box's paragraphs as the page shows them: one element per paragraph, one span per
// run with its whole format as inline style. Automatic colour is left to the box's text colour.
#include <string>
#include <vector>

#include "platform/rich_edit.h"

std::string document_html(const std::vector<Paragraph>& paragraphs);
