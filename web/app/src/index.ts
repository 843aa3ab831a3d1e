// The start page: the two programs to choose from, and the language.
import {bindText, languageMenu, retranslate, startLanguage} from './texts';
import type {Language} from './texts';

const programs = [
  {page: 'drillsim.html', context: 'drillsim::TForm1',
   title: 'Odredjivanje otpora rezanja pri busenju i prosirivanju', about: 'drillsim::MainWindow',
   description: 'Bušenje i proširivanje otvora: aksijalni otpor i moment bušenja prema režimu ' +
                'rezanja, alatu i materijalu obratka.'},
  {page: 'millsim.html', context: 'millsim::TForm1',
   title: 'Odredjivanje otpora rezanja pri ceonom glodanju', about: 'millsim::MainWindow',
   description: 'Čeono glodanje: ukupna i srednja sila rezanja zuba i dubina rezanja prema ' +
                'glodalu, režimu rezanja i materijalu obratka.'},
];

let language: Language = startLanguage();
const header = document.createElement('header');
const name = document.createElement('h1');
name.textContent = 'cutsim';
header.append(name, languageMenu(language, (chosen) => {
  language = chosen;
  retranslate(language);
}));
const list = document.createElement('main');
list.className = 'start';
for (const program of programs) {
  const link = document.createElement('a');
  link.className = 'choice';
  link.href = program.page;
  link.id = program.page.replace('.html', '');
  const title = document.createElement('strong');
  bindText(title, program.context, program.title, language);
  const description = document.createElement('span');
  bindText(description, program.about, program.description, language);
  link.append(title, description);
  list.append(link);
}
document.body.append(header, list);
retranslate(language);
