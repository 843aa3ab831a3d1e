// The help of a program's page, as the desktop's help menu gives it: "Help" shows the window
// "Instrukcije" with the instruction pictures of the language in use, "Uputstvo za vežbu" the
// exercise's help page (the page both programs share with the program's parts put in by the
// core, in Cyrillic script made by the core from the Latin). The pages and pictures are the
// desktop's own files, bundled into the page's script.
import type {Core} from './core';
import type {Language} from './texts';

import sharedLatin from '../../../common/frame/help/exercise.html';
import sharedEnglish from '../../../common/frame/help/exercise_en.html';

export interface HelpFiles {
  // The program's parts of the help page, in Serbian (Latin script) and in English.
  parts: {latin: string; english: string};
  // The pictures of the window "Instrukcije" per language, as data URLs, in the window's order.
  pictures: Record<Language, string[]>;
  context: string;  // the translation context of the window "Instrukcije"
}

export const helpWindowContext = 'cutsim::desktop::HelpPageWindow';

// The help page in `language` as HTML, or why it could not be put together (the desktop's
// message, in `language` through `tr`).
export function helpPageHtml(core: Core, files: HelpFiles, language: Language,
                             tr: (source: string, context: string) => string): string {
  const english = language === 'en';
  const page = core.HelpPage(english ? sharedEnglish : sharedLatin,
                             english ? files.parts.english : files.parts.latin,
                             language === 'sr-Cyrl');
  if (page.error) {
    const text = tr('Stranica pomoći nije mogla da se sastavi: %1', helpWindowContext)
                     .replace('%1', page.error);
    const paragraph = document.createElement('p');
    paragraph.textContent = text;
    return paragraph.outerHTML;
  }
  // The page is a whole document; its body is what the dialog shows.
  const body = /<body[^>]*>([\s\S]*)<\/body>/i.exec(page.html);
  return body ? body[1] : page.html;
}
