<tr class="h"><th>Season</th><th>SP1</th><th>SP2</th><th>SP3</th><th>SP4</th><th>SP5</th><th>Closer</th><th>RP1</th><th>RP2</th><th>RP3</th></tr>
