#!/usr/bin/env bash
# The page's JavaScript and its tests pass eslint (tests/web/eslint.config.mjs), the eslint
# of tests/web's lock file, which the test command installs there with npm ci.
set -u
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
eslint=tests/web/node_modules/.bin/eslint
if [[ ! -x "$eslint" ]]; then
  echo "SKIPPED: eslint is not installed in tests/web (npm ci --prefix tests/web installs it)"
  exit 77
fi
if ! "$eslint" --config tests/web/eslint.config.mjs --max-warnings 0 \
  'src/platform/web/**/*.js' 'tests/web/*.mjs'; then
  echo "FAIL: the JavaScript above breaks eslint's rules (tests/web/eslint.config.mjs)"
  exit 1
fi
echo "the page's JavaScript passes eslint"
