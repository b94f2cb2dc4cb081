<tr class="total"><td>[%Years]</td><td>[%NP0]</td><td>[%NP1]</td><td>[%NP2]</td><td>[%NP3]</td><td>[%NP4]</td><td>[%NP5]</td><td>[%NP6]</td><td>[%NP7]</td></tr>
</table>
