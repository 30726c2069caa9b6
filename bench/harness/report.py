"""The figures against their limits, as a table for the terminal and as Markdown for the README."""

from dataclasses import dataclass


@dataclass
class Figure:
    what: str
    value: str
    limit: str = ""
    ok: bool | None = None  # None: a figure to report, with no limit to meet

    @property
    def verdict(self):
        return "" if self.ok is None else ("ok" if self.ok else "OVER")


class Report:
    def __init__(self, setting):
        self.setting = setting  # (what, value): what the figures were measured on
        self.sections = []

    def section(self, title):
        self.sections.append((title, []))

    def add(self, what, value="", limit="", ok=None):
        self.sections[-1][1].append(Figure(what, value, limit, ok))

    def text(self):
        figures = [figure for _, section in self.sections for figure in section]
        what = max(len(figure.what) for figure in figures)
        value = max(len(figure.value) for figure in figures)
        limit = max(len(figure.limit) for figure in figures)
        lines = [f"{what}: {value}" for what, value in self.setting]
        for title, section in self.sections:
            lines.append(f"\n{title}")
            for figure in section:
                lines.append(f"  {figure.what:<{what}}  {figure.value:>{value}}  {figure.limit:<{limit}}  "
                             f"{figure.verdict}".rstrip())
        return "\n".join(lines)

    def markdown(self):
        lines = [f"- {what}: {value}" for what, value in self.setting]
        lines += ["", "| figure | measured | limit | |", "|---|---|---|---|"]
        for title, figures in self.sections:
            lines.append(f"| **{title}** | | | |")
            for figure in figures:
                lines.append(f"| {figure.what} | {figure.value} | {figure.limit} | {figure.verdict} |")
        return "\n".join(lines)

    def failures(self):
        return [figure for _, figures in self.sections for figure in figures if figure.ok is False]
