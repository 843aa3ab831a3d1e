// The pages' texts: written in Serbian, Latin script, as the desktop windows write them, and
// shown in the language chosen through the catalogues the native build writes from the Qt
// ones (build/web-texts), bundled into each page.
import english from 'web-texts/en.json';
import cyrillic from 'web-texts/sr_Cyrl.json';

export type Language = 'sr-Latn' | 'sr-Cyrl' | 'en';

// {context: {source: translation}}; counted texts have an object of plural forms instead.
type Catalogue = Record<string, Record<string, unknown>>;

const catalogues: Record<Language, Catalogue> = {
  'sr-Latn': {},
  'sr-Cyrl': cyrillic as Catalogue,
  en: english as Catalogue,
};

// The language names as the desktop's menu shows them, each in its own language.
export const languageNames: [Language, string][] = [
  ['sr-Latn', 'Srpski (latinica)'],
  ['sr-Cyrl', 'Српски (ћирилица)'],
  ['en', 'English'],
];

// The language of a browser's language tag, as the desktop reads a locale: Serbian in Latin
// script when the tag says Latin, Serbian otherwise in Cyrillic, English for English, and
// anything else in Serbian, Latin script.
export function languageOfTag(tag: string): Language {
  const lower = tag.toLowerCase();
  if (lower === 'sr' || lower.startsWith('sr-')) {
    return lower.includes('latn') ? 'sr-Latn' : 'sr-Cyrl';
  }
  if (lower === 'en' || lower.startsWith('en-')) return 'en';
  return 'sr-Latn';
}

const storageKey = 'cutsim-language';

// The language of the page: the one chosen earlier on any page of the site, when the browser
// keeps it, else the browser's own.
export function startLanguage(): Language {
  const chosen = new URLSearchParams(location.search).get('lang');
  if (chosen === 'sr-Latn' || chosen === 'sr-Cyrl' || chosen === 'en') return chosen;
  try {
    const kept = sessionStorage.getItem(storageKey);
    if (kept === 'sr-Latn' || kept === 'sr-Cyrl' || kept === 'en') return kept;
  } catch {
    // Storage may be refused for pages from file://; the browser's language is used then.
  }
  return languageOfTag(navigator.language || '');
}

export function keepLanguage(language: Language): void {
  try {
    sessionStorage.setItem(storageKey, language);
  } catch {
    // Nothing to keep it in: the next page starts from the browser's language.
  }
}

// `source` of `context` in `language`; the source itself where the catalogue has nothing.
export function translate(language: Language, context: string, source: string): string {
  const found = catalogues[language][context]?.[source];
  const text = typeof found === 'string' && found !== '' ? found : source;
  // A menu's mnemonic mark has no use on a page.
  return text.replace(/&(.)/g, '$1');
}

// Every translation of `language` that is a single text, as [context, source, translation]:
// what the core's Texts takes to translate the models' messages.
export function entries(language: Language): [string, string, string][] {
  const list: [string, string, string][] = [];
  for (const [context, texts] of Object.entries(catalogues[language])) {
    for (const [source, translation] of Object.entries(texts)) {
      if (typeof translation === 'string' && translation !== '') {
        list.push([context, source, translation]);
      }
    }
  }
  return list;
}

// What a marked element shows in `language`: a menu command's text on a button that acts at
// once (marked "command") without the "…" of a command that opens a dialog first.
function shownText(element: HTMLElement, language: Language): string {
  const text = translate(language, element.dataset.context ?? '', element.dataset.source ?? '');
  return element.dataset.command !== undefined ? text.replace(/\s*\u2026$/, '') : text;
}

// Marks `element` to show `source` of `context`, and shows it in `language`.
export function bindText(element: HTMLElement, context: string, source: string,
                         language: Language): void {
  element.dataset.context = context;
  element.dataset.source = source;
  element.textContent = shownText(element, language);
}

// Shows every marked element of the document in `language`.
export function retranslate(language: Language): void {
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll<HTMLElement>('[data-source]')) {
    element.textContent = shownText(element, language);
  }
}

// A select of the languages, switching the page live through `onChange`.
export function languageMenu(language: Language,
                             onChange: (language: Language) => void): HTMLElement {
  const label = document.createElement('label');
  label.className = 'language';
  const caption = document.createElement('span');
  bindText(caption, 'cutsim::desktop::MainFrame', '&Jezik', language);
  const select = document.createElement('select');
  select.id = 'language';
  for (const [value, name] of languageNames) select.add(new Option(name, value));
  select.value = language;
  select.addEventListener('change', () => {
    const chosen = select.value as Language;
    keepLanguage(chosen);
    onChange(chosen);
  });
  label.append(caption, select);
  return label;
}
