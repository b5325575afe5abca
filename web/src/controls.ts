// SPDX-License-Identifier: GPL-3.0-or-later
// The main view's controls under the desktop's names: the status row and the inputs with the Start,
// Pause and Graph buttons, in the desktop's order. Their words are set by the main view.
// The input fields in the model's reading order, with the desktop's edit names.
export const FieldNames = ['edName1', 'edName2', 'edName3', 'edN0', 'edP0', 'edQ0', 'edA', 'edB', 'edC', 'edD', 'edE',
    'edF', 'edG', 'edEndTime'];
// What a screen reader says for each field, as the desktop names them.
export const SpokenOf: Record<string, string> = {
    edName1: 'Species 1 name', edN0: 'Species 1 initial population', edName2: 'Species 2 name',
    edP0: 'Species 2 initial population', edName3: 'Species 3 name', edQ0: 'Species 3 initial population',
    edA: 'Rate a, species 1 natural growth rate', edB: 'Rate b, species 1 predation death rate',
    edC: 'Rate c, species 2 natural death rate', edD: 'Rate d, species 2 predation growth rate',
    edE: 'Rate e, species 2 predation death rate', edF: 'Rate f, species 3 natural death rate',
    edG: 'Rate g, species 3 predation growth rate', edEndTime: 'Time period in years',
    edSimT: 'Year', edSimN: 'Population of species 1', edSimND: 'Change of species 1',
    edSimP: 'Population of species 2', edSimPD: 'Change of species 2', edSimQ: 'Population of species 3',
    edSimQD: 'Change of species 3',
};
export const RateRows: [string, string, string][] = [
    ['edA', 'Label20', 'Label21'], ['edB', 'Label22', 'Label23'], ['edC', 'Label24', 'Label25'],
    ['edD', 'Label26', 'Label27'], ['edE', 'Label28', 'Label29'], ['edF', 'Label30', 'Label31'],
    ['edG', 'Label32', 'Label33'],
];
export const StatusGroups: [string, string, string, string, string][] = [
    ['Label1', 'Label16', 'edSimN', 'Label17', 'edSimND'],
    ['Label4', 'Label18', 'edSimP', 'Label19', 'edSimPD'],
    ['Label5', 'Label13', 'edSimQ', 'Label15', 'edSimQD'],
];


export function make<K extends keyof HTMLElementTagNameMap>(Tag: K, Attributes: Record<string, string> = {},
    Text = ''): HTMLElementTagNameMap[K] {
    const Element = document.createElement(Tag);
    for (const [Name, Value] of Object.entries(Attributes)) Element.setAttribute(Name, Value);
    if (Text) Element.textContent = Text;
    return Element;
}

export function buildStatus(Status: HTMLElement): void {
    const Year = make('div', { class: 'status-group' });
    Year.append(make('label', { id: 'Label12', for: 'edSimT' }), make('output', { id: 'edSimT', class: 'status-field' }));
    Status.append(Year);
    for (const [Heading, PopulationLabel, Population, ChangeLabel, Change] of StatusGroups) {
        const Group = make('div', { class: 'status-group' });
        Group.append(make('span', { id: Heading, class: 'status-heading' }),
            make('label', { id: PopulationLabel, for: Population }), make('output', { id: Population, class: 'status-field' }),
            make('label', { id: ChangeLabel, for: Change }), make('output', { id: Change, class: 'status-field change' }));
        Status.append(Group);
    }
}

export function buildInputs(Form: HTMLElement): void {
    const Species = make('fieldset', { class: 'species' });
    Species.append(make('legend', { id: 'Label6', class: 'heading' }));
    for (let s = 0; s < 3; ++s) {
        const Row = make('div', { class: 'species-row' });
        Row.append(make('input', { id: FieldNames[s], type: 'text', autocomplete: 'off', spellcheck: 'false' }),
            make('input', { id: FieldNames[3 + s], type: 'text', inputmode: 'decimal', autocomplete: 'off' }));
        Species.append(Row);
    }
    const Rates = make('fieldset', { class: 'rates' });
    Rates.append(make('legend', { id: 'Label8', class: 'heading' }));
    for (const [Edit, Caption, Unit] of RateRows) {
        const Row = make('div', { class: 'rate-row' });
        Row.append(make('label', { id: Caption, for: Edit }), make('input', { id: Edit, type: 'text', inputmode: 'decimal', autocomplete: 'off', 'aria-describedby': Unit }),
            make('span', { id: Unit, class: 'unit' }));
        Rates.append(Row);
    }
    const Period = make('div', { class: 'period' });
    Period.append(make('label', { id: 'Label14', for: 'edEndTime', class: 'heading' }),
        make('input', { id: 'edEndTime', type: 'text', inputmode: 'numeric', autocomplete: 'off' }));
    const Buttons = make('div', { class: 'run-buttons' });
    Buttons.append(make('button', { type: 'button', id: 'btStart' }), make('button', { type: 'button', id: 'btPause' }),
        make('button', { type: 'button', id: 'btGraph' }));
    Form.append(Species, Rates, Period, Buttons);
}
