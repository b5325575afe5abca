<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Model</name>
    <message>
        <source>Initial number of all species must be &gt;= 1 for proper graphical simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To many animals for proper graphical simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-species predator-prey model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-species predator-prey model (lowest-level species only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-species predator-prey model (mid-level species only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-species predator-prey model (top-level species only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-species predator-prey model (no lowest-level species).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-species predator-prey model (no mid-level species).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-species predator-prey model (no top-level species).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotka-Volterra values:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population curves over %1 years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>species %1 is absent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (species %2) from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowest-level species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mid-level species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top-level species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 1 initial population must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 2 initial population must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 3 initial population must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one species population must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 1 natural growth rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 1 predation death rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 2 natural death rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 2 predation growth rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 2 predation death rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 3 natural death rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 3 predation growth rate must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time period must be greater than or equal to %1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time period must be less than or equal to %1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single species model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters A, B, C, D, E, G set to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters A, B, D, E, F, G set to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, F, G set to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two species model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters A, B, D set to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters B, C, D, E, G set to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters E, F, G set to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top predator can coexist: a·g = b·f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top predator dies out: a·g &lt; b·f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No balance: the swings grow wider and wider (a·g &gt; b·f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prey and predator cycle around the equilibrium N* = c/d, P* = a/b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the mid-level species the prey grows and the top predator starves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without predators the prey grows without limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out, and the top predator with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without prey the mid-level species dies out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without its prey the top predator dies out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 (now %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; one cycle takes %1 years; the run shows %2 full cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>worm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>robin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falcon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulation time interval must be from %1 to %2 seconds per year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range of %1 must have finite ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;From&quot; must be smaller than &quot;To&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of values must be between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values of %1 must not be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic steps need a range above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The species of %1 takes no part in the run; give it an initial population first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An initial population swept must stay above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change of the rates must be more than 0 and less than 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>start of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equilibrium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Years]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (logarithmic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>population (logarithmic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>species 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 survives →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← %1 survives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of the mean population when a rate is %1 % lower (light) or higher (full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (mean %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfZRV</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species (low-mid-top)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name species 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial populationsize species 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name species 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial populationsize species 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name species 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial populationsize species 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lotka-Volterra parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp. 1 natural growth rate (a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural growth rate of prey in the absence of predation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp. 1 predation death rate (b)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death rate per encounter of prey due to predation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp. 2 natural death rate (c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural death rate of predator in the absence of food (prey)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp. 2 predation growth rate (d)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predator growth rate per 1 prey eaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp. 2 predation death rate (e)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp. 3 natural death rate (f)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp. 3 predation growth rate (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation duration (time period to consider)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Samples ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation &amp;time interval ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;alternate pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not display &amp;warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Explore with sliders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The (&amp;2-species) Lotka-Volterra model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3-species Lotka-Volterra extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application &amp;help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sweep a parameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population of species 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of species 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population of species 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of species 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population of species 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of species 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 1 initial population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 2 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 2 initial population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 3 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Species 3 initial population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate a, species 1 natural growth rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate b, species 1 predation death rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate c, species 2 natural death rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate d, species 2 predation growth rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate e, species 2 predation death rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate f, species 3 natural death rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate g, species 3 predation growth rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Habitat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animals of the year shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute. Choose a shorter time period or smaller rates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Zorvane&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation time interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation time in sec for 1 year real time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfZRVE</name>
    <message>
        <source>N0 of species 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P0 of species 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q0 of species 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N0 of species &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P0 of species &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q0 of species &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore with sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the equations predict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph of the explored run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 0 to ten times the value at opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a tenth to ten times the value at opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time period in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the values into the main window&apos;s inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returns the sliders to the values at opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The populations grow beyond what the program can compute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfZRVG</name>
    <message>
        <source>Biology simulation: 3-species predator–prey model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfZRVH</name>
    <message>
        <source>3-species predator–prey model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfZRVP</name>
    <message>
        <source>Phase plane: 3-species predator–prey model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase plane of the run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values under the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the exact equations g·ln N + b·ln Q changes at the rate a·g − b·f = %1 per year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A species has died out, so the quantity V = d·N − c·ln N + b·P − a·ln P is not defined at the end of the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Euler method has moved the orbit: V = d·N − c·ln N + b·P − a·ln P changed by %1% from the first sample to the last.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfZRVS</name>
    <message>
        <source>3-species predator-prey samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select one of the application included samples:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Lowest-level species only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mid-level species only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No low-level species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No mid-level species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No top-level species (periodic oscillation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No top-level species (extinction)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All 3 species (periodic oscillation, ex. 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All 3 species (top-level species extinction)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All 3 species (non-monotonical fluctuations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
