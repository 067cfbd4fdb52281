#pragma once
// The rich-text box's paragraphs as the page shows them: one element per paragraph, one span per
// run with its whole format as CSS in data-style, which the page applies (its security policy
// refuses style attributes in markup). Automatic colour is left to the box's text colour.
#include <string>
#include <vector>

#include "platform/rich_edit.h"

std::string document_html(const std::vector<Paragraph>& paragraphs);
