// The banks this program writes, read by readers that are not its own: each
// bank written as GIFT is parsed by gift-pegjs and must agree with what this
// program reads back from it on every question's kind, texts and keys; each
// bank written as Moodle XML must be well-formed XML to xmllint.
//   node independent_readers.js PROGRAM NODE_MODULES SCRATCH BANK...
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [program, modules, scratch, ...banks] = process.argv.slice(2);
const { parse } = require(path.join(modules, 'gift-pegjs'));
const environment = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };

function run(args) {
  return execFileSync(program, args, { env: environment, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
}

// A text as a person reads it: HTML entities of an [html] text read.
function shown(text) {
  if (text.format !== 'html') return text.text;
  return text.text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
}

// gift-pegjs gathers the blanks of a plain text, as HTML shows them; this
// program keeps them as written. Lines are compared with their blanks gathered.
const gathered = (line) => line.replace(/\s+/g, ' ').trim();

// gift-pegjs's question as lines to compare.
function theirs(q) {
  const out = [];
  const stem = shown(q.stem).split('\n');
  if (q.type === 'TF') {
    out.push('true/false', ...stem, `= ${q.isTrue ? 'True' : 'False'}`);
  } else if (q.type === 'Short') {
    out.push('typed', ...stem, ...q.choices.map((c) => `> ${shown(c.text)}`));
  } else if (q.type === 'MC') {
    const weighed = q.choices.some((c) => c.weight !== null);
    out.push(weighed ? 'multi' : 'single', ...stem);
    for (const c of q.choices) {
      const right = weighed ? c.weight > 0 : c.isCorrect;
      out.push(`${right ? '=' : '~'} ${shown(c.text)}`);
    }
  } else {
    out.push(`a ${q.type} question`);
  }
  if (q.globalFeedback) out.push(...shown(q.globalFeedback).split('\n').map((line) => `! ${line}`));
  return out;
}

// This program's own reading of the same file, in its JSON form.
function ours(q) {
  const out = [];
  const trueFalse = q.choices.length === 2 && q.choices[0].text === 'True' && q.choices[1].text === 'False' &&
                    q.question_type !== 'multi_answer';
  if (q.question_type.toUpperCase().startsWith('FILL')) {
    out.push('typed', ...q.question, ...q.choices.map((c) => `> ${c.text}`));
  } else if (trueFalse) {
    out.push('true/false', ...q.question, `= ${q.choices[0].correct ? 'True' : 'False'}`);
  } else {
    out.push(q.question_type === 'multi_answer' ? 'multi' : 'single', ...q.question);
    for (const c of q.choices) out.push(`${c.correct ? '=' : '~'} ${c.text}`);
  }
  out.push(...q.explanation.map((line) => `! ${line}`));
  return out;
}

let passed = 0;
let failed = 0;
banks.forEach((bank, n) => {
  const gift = path.join(scratch, `bank-${n}.gift`);
  const xml = path.join(scratch, `bank-${n}.xml`);
  for (const written of [gift, xml]) fs.rmSync(written, { force: true });
  run(['--convert', bank, '--to', 'gift', '--output', gift, '--skip-unsupported']);
  const readBack = JSON.parse(run(['--convert', gift])).questions;
  const parsed = parse(fs.readFileSync(gift, 'utf8')).filter((q) => q.type !== 'Category');
  const problems = [];
  if (parsed.length !== readBack.length) problems.push(`${parsed.length} questions parsed, ${readBack.length} read`);
  parsed.forEach((q, k) => {
    const a = theirs(q).map(gathered).join('\n');
    const b = readBack[k] ? ours(readBack[k]).map(gathered).join('\n') : '(none)';
    if (a !== b) problems.push(`question ${k + 1}:\n gift-pegjs:\n  ${a.replace(/\n/g, '\n  ')}\n mireltest:\n  ${b.replace(/\n/g, '\n  ')}`);
  });
  run(['--convert', bank, '--to', 'moodle-xml', '--output', xml, '--skip-unsupported']);
  try {
    execFileSync('xmllint', ['--noout', xml], { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (error) {
    problems.push(`xmllint: ${error.stderr}`);
  }
  if (problems.length === 0) {
    passed += 1;
  } else {
    failed += 1;
    console.log(`FAIL ${bank}\n${problems.join('\n')}`);
  }
});
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
