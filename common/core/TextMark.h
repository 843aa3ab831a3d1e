#pragma once

// The tables of message templates that link no Qt still mark their texts as Qt's
// QT_TRANSLATE_NOOP does, so that lupdate finds them for the catalogues: without Qt the mark is
// the text itself, exactly as Qt defines it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
